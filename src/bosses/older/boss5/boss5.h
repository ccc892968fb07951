#pragma once

#include "bosses/walking_boss.h"

namespace sorvane {

// Brain Freeze, an ice cream. He winds up and dashes head first into the far wall, spikes or no spikes.
class Boss5 final : public WalkingBoss {
public:
    static constexpr std::string_view name = "boss5";

    Boss5();

    void on_create() override;
    void run_timers() override;
    void step() override;
    void contacts() override;

private:
    void crash_into(Side wall);
    void rebound_from(Side wall, const Sprite& pose);
    void track_ground(bool ground_check);
    void wind_up();
    void dash();
    void drip();
    void fly_apart(Side wall);

    bool stunned() const { return stun_timer.armed(); }
    bool rebounding() const { return rebound_timer.armed(); }

    double boundary_left = 0;
    double boundary_right = 0;
    bool dashing = false;
    Side wall_met = Side::left;
    Timer dash_timer; // runs through the wind-up
    Timer stun_timer;
    Timer rebound_timer;
    Timer recovery_timer;
    Timer drip_timer;
};

} // namespace sorvane
