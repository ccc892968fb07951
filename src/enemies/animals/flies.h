#pragma once

#include <array>

#include "core/actor.h"

namespace sorvane {

// The unseen point that one fly drifts after. It wanders in steps about the spot where it was made.
class FlyTarget final : public Actor {
public:
    static constexpr std::string_view name = "fly_target";

    void on_create() override;
    void run_timers() override;

    int max_distance = 48;

private:
    Vec2 start;
    Timer wander_timer;
};

class Fly final : public Actor {
public:
    static constexpr std::string_view name = "fly";

    Fly();

    void on_create() override;
    void run_timers() override;
    void step() override;

    // Each is a straight dash, after which it roams wider than it first did.
    void scatter(Vec2 swarm_centre) { dash(swarm_centre, units(15), 24, 512); }
    void regroup(Vec2 swarm_centre) { dash(swarm_centre, -units(6), 42, 256); }

private:
    const Sprite& local_look() const;
    void dash(Vec2 away_from, double speed, double frames, int range);

    Ref<FlyTarget> target;
    int range_after_dash = 0;
    Timer dash_timer;
};

// A swarm, which scatters when the hero walks into it and gathers when he has gone.
class Flies final : public Actor {
public:
    static constexpr std::string_view name = "flies";

    Flies();

    void on_create() override;
    void run_timers() override;

    bool fly_away = false;

private:
    const Actor* watched() const;
    void look_around();

    std::array<Ref<Fly>, 8> fly_list;
    Timer look_timer;
};

} // namespace sorvane
