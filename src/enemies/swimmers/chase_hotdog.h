#pragma once

#include "core/effects/hover.h"
#include "core/roles/solidity.h"

namespace sorvane {

// Hovers until a trigger sets it on the hero, and then homes on him until the left daikon runs it over.
class ChaseHotdog final : public Hazard {
public:
    static constexpr std::string_view name = "chase_hotdog";

    ChaseHotdog();

    void on_create() override;
    void run_timers() override;
    void step() override;
    void contacts() override;

    void start_chase();

private:
    void steer();

    bool chase = false;
    Hover hover{12};
    Timer steer_timer;
};

// Belly up, it sinks out of the view and blinks as it goes.
class ChaseHotdogDead final : public Actor {
public:
    static constexpr std::string_view name = "chase_hotdog_dead";

    ChaseHotdogDead();

    void on_create() override;
    void run_timers() override;
    void step() override;

private:
    Timer blink_timer;
};

// The hero's first touch starts every chase hotdog in the room.
class ChaseHotdogTrigger final : public Marker {
public:
    static constexpr std::string_view name = "chase_hotdog_trigger";

    void tunables(Tunables& list) override { list.ignore<KindName>("object_target"); }
    void contacts() override;

private:
    bool done = false;
};

// Stops a chase hotdog sideways, and turns a pizza fish back.
class ChaseHotdogBlocker final : public Marker {
public:
    static constexpr std::string_view name = "chase_hotdog_blocker";

    void tunables(Tunables& list) override { list.ignore<KindName>("object_target"); }
};

// Lifts a chase hotdog, which cannot find its own way round a corner.
class HotdogHelperUp final : public Marker {
public:
    static constexpr std::string_view name = "hotdog_helper_up";
};

} // namespace sorvane
