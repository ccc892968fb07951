/*
 * Declares the hero's two close-up actors: one snores from creation and waits for its owner to
 * call come_to_light() and then wake_up(), the other needs no calls.
 */
#pragma once

#include "core/actor.h"

namespace sorvane {

// The hero in close-up.
class SleepingTovrik final : public Actor {
public:
    static constexpr std::string_view name = "sleeping_tovrik";

    SleepingTovrik();

    void on_create() override { snore(0); }
    void run_timers() override;
    void step() override;

    void come_to_light();
    void wake_up();

private:
    void snore(int letter_size);
    void act_out_waking();
    void jump();

    // Image index of the letter for the next timed snore.
    int z_count = 0;
    std::size_t noises_made = 0;
    // Set when fall_timer runs out and not cleared again, so step() keeps him falling until he is
    // removed.
    bool falling = false;
    Timer snore_timer;
    Timer fall_timer;
    Timer woosh_timer;
};

// The same, bursting out of the ground.
class JumpingTovrik final : public Actor {
public:
    static constexpr std::string_view name = "jumping_tovrik";

    JumpingTovrik();

    void on_create() override;
};

} // namespace sorvane
