#pragma once

#include "core/actor.h"

namespace sorvane {

// The beam, or the pool that it makes on the floor. Each opens with a flash.
class Spotlight final : public Actor {
public:
    enum class Part : std::uint8_t { beam, pool };

    explicit Spotlight(Part which);

    void step() override;

    void close();

    std::string_view name;

private:
    void raise_dust();

    Part part;
};

// A mote in the beam. It wanders round a small diamond, and is fainter the further out it is.
class Dust final : public Actor {
public:
    static constexpr std::string_view name = "dust";

    Dust();

    void on_create() override;
    void run_timers() override;

private:
    void wander();
    void choose_look();

    std::size_t corner = 0;
    Timer wander_timer;
    Timer look_timer;
};

class Shadow final : public Actor {
public:
    static constexpr std::string_view name = "shadow";

    Shadow();

    void step() override;

    void shrink();
};

} // namespace sorvane
