/*
 * Declares a rocket, its door and its debris. The exit begins through the Getaway interface; from
 * there the timers and the two flags carry it to the change of room.
 */
#pragma once

#include <array>

#include "enemies/family/baby.h"
#include "mechanics/plain.h"

namespace sorvane {

class RocketRoomDoor final : public Actor {
public:
    static constexpr std::string_view name = "rocket_room_door";

    RocketRoomDoor();
};

class RocketRoomDebris final : public Actor {
public:
    static constexpr std::string_view name = "rocket_room_debris";

    void on_create() override;
    void step() override;
};

// The room that the child waits in turns out to be a rocket, and ends the level by leaving it.
class RocketRoom final : public Actor, public Getaway {
public:
    static constexpr std::string_view name = "rocket_room";

    RocketRoom();

    void on_create() override;
    void run_timers() override;
    void step() override;
    void end_step() override;

    void start_rocket_exit() override;

private:
    // An actor and its offset from the rocket's position, taken when it is loaded.
    struct Load {
        Ref<Actor> actor{};
        Vec2 offset{};
    };

    Load load_of(Actor* actor) const;
    void seal();
    void ignite();
    void shake_down_rubble();
    void leave();

    // The hero, then the child; either may be empty.
    std::array<Load, 2> crew;
    Load fire;
    // Set at ignition and not cleared: it lets rubble fall and the exit check run.
    bool shaking = false;
    // Set once the exit has been saved, so that happens a single time.
    bool exit_go = false;
    Timer rubble_timer;
    Timer seal_timer;
    Timer ignition_timer;
    Timer lift_off_timer;
    Timer cover_timer;
    Timer leave_timer;
};

} // namespace sorvane
