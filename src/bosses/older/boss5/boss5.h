#pragma once

#include "bosses/older/charging_boss.h"

namespace sorvane {

// Brain Freeze, an ice cream. He winds up and dashes head first into the far wall, spikes or no spikes.
class Boss5 final : public ChargingBoss {
public:
    static constexpr std::string_view name = "boss5";

    Boss5();

    void on_create() override;
    void run_timers() override;
    void step() override;
    void contacts() override;

private:
    void on_rebound(Side wall) override;

    void wind_up();
    void dash();
    void drip();
    void fly_apart(Side wall);

    bool dashing = false;
    Timer dash_timer; // runs through the wind-up
    Timer recovery_timer;
    Timer drip_timer;
};

} // namespace sorvane
