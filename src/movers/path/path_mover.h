#pragma once

#include "core/actor.h"
#include "movers/path/path_rules.h"
#include "movers/path/route.h"

namespace sorvane {

// Walks its owner along a route, one tween a move. A kind holds one as a member, or derives from `OnPath`.
class PathMover {
public:
    explicit PathMover(const PathRules& kind_rules) : rules(kind_rules) {}

    void tunables(Tunables& list);

    // From the owner's `on_create`.
    void set_up(Actor& owner);
    // From the owner's `run_timers`. Tells whether a move has begun.
    bool run(Actor& owner);

    // Starts a mover that waits, and does nothing to any other.
    void start_path();
    // The first move begins after the delay.
    void set_off();
    // A copy that makes the same moves so much later. For a mover that has not moved yet.
    PathMover lagging_by(double frames) const;

    // How long the move last begun takes.
    double move_frames() const { return seconds(move_speed) * current_move.count; }

    PathRules rules;
    Route route;
    double move_speed = 0; // seconds a tile
    double delay = 0;
    bool ease = false;
    bool touch_to_start = false;
    bool set_path = true;

private:
    bool can_move() const;
    bool ends_here() const;

    Move current_move;
    Timer move_timer;
};

} // namespace sorvane
