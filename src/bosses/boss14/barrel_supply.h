#pragma once

#include "core/actor.h"

namespace sorvane {

// A chute at one side of boss 14's arena. It drops a barrel only when the boss orders one.
class Boss14CrateGenerator final : public Actor {
public:
    static constexpr std::string_view name = "boss14_crate_generator";

    Boss14CrateGenerator();

    void tunables(Tunables& list) override;
    void run_timers() override;

    void order();
    bool has_order() const { return drop_timer.armed(); }

    bool left = false;

private:
    Timer drop_timer;
};

// Sets off a barrel that has missed, and has the next one sent.
class Boss14CrateDestroy final : public Marker {
public:
    static constexpr std::string_view name = "boss14_crate_destroy";

    void contacts() override;
};

} // namespace sorvane
