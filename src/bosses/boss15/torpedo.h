#pragma once

#include "core/roles/solidity.h"

namespace sorvane {

// Runs straight for a while, then homes on the hero, who can lead it back into the boss.
class Boss15Torpedo final : public Hazard {
public:
    static constexpr std::string_view name = "boss15_torpedo";

    explicit Boss15Torpedo(Side way = Side::left);

    void on_create() override;
    void run_timers() override;
    void step() override;
    void contacts() override;

private:
    void steer(double degrees, double speed);
    void home_in();
    void light_fuse();

    double direction = 0;
    bool chase = false; // from then on the boss sets it off too
    bool dead = false;
    Timer fuse_timer;
    Timer trail_timer;
    Timer homing_timer;
    Timer look_timer;
};

} // namespace sorvane
