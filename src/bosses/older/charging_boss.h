#pragma once

#include "bosses/walking_boss.h"

namespace sorvane {

// The furthest x to that side at which it is still between the arena's boundaries.
double track_end(const Actor& runner, Side side);

// A boss that charges from one boundary into the other, is thrown back dazed, and turns round.
class ChargingBoss : public WalkingBoss {
public:
    void on_create() override;
    void run_timers() override;

protected:
    using WalkingBoss::WalkingBoss;

    // Whatever has thrown it back, its charge is over.
    virtual void on_rebound(Side wall) = 0;

    // In place of `keep_to_floor`. Tells whether it has just landed.
    bool keep_to_track(const Sprite& crashed);
    void rebound_from(Side wall, const Sprite& pose);
    // For a moment, crossing a boundary is no crash.
    void start_rebounding();
    bool rebounding() const { return rebound_timer.armed(); }

    bool stunned = false;

private:
    void crash_into(Side wall, const Sprite& pose);

    double boundary_left = 0;
    double boundary_right = 0;
    Side wall_met = Side::left;
    Timer rebound_timer;
    Timer stun_timer;
};

} // namespace sorvane
