#pragma once

#include "mechanics/plain.h"

namespace sorvane {

extern const PlainKind rocket_fin;

// A platform that flies to the right until a `rocket_stop`, flashes there, and explodes.
class Rocket final : public Platform {
public:
    static constexpr std::string_view name = "rocket";

    Rocket();

    void on_create() override;
    void run_timers() override;
    void contacts() override;
    void end_step() override;
    void on_remove() override { discard(fin); }

private:
    void explode();

    Ref<Ornament> fin;
    Timer smoke_timer;
    Timer flash_timer;
    Timer fuse_timer;
};

// Set against a wall on its left, out of which its rockets come.
class RocketHatch final : public Actor {
public:
    static constexpr std::string_view name = "rocket_hatch";

    RocketHatch();

    void tunables(Tunables& list) override { list.add("button_number", button_number); }
    void run_timers() override { due(busy_timer); }
    void step() override;

    int channel() const { return button_number; }
    void launch_rocket();

private:
    int button_number = 0;
    Timer busy_timer;
};

} // namespace sorvane
