#pragma once

#include "core/actor.h"

namespace sorvane {

// The beaten ice cream in flight. It passes through everything, down to a fixed height in the room.
class Boss5DeadSpin final : public Actor {
public:
    static constexpr std::string_view name = "boss5_dead_spin";

    Boss5DeadSpin();

    void step() override;
};

// The splat leaves no key. A mushroom sprouts from it instead, and is the way out.
class Boss5Dead final : public Actor {
public:
    static constexpr std::string_view name = "boss5_dead";

    Boss5Dead();

    void on_create() override;
    void run_timers() override;
    void step() override;

private:
    void sprout();

    Timer sprout_timer;
    Timer calm_timer;
};

// A fading after-image of his dash.
class Boss5Ghost final : public Actor {
public:
    static constexpr std::string_view name = "boss5_ghost_right";

    Boss5Ghost();

    void on_create() override;
    void run_timers() override;

private:
    Timer life_timer;
};

} // namespace sorvane
