/*
 * Walks a boss from wall to wall and throws it back up when a hazard hurts it. `step` settles
 * floor and holes before it paces, and what follows the throw is decided in `on_hurt_landing`.
 */
#include "bosses/older/hole_walker.h"

#include "bosses/older/bearings.h"

namespace sorvane {
namespace {

constexpr double rebound_speed = units(100);
constexpr double last_rebound_speed = units(120);
constexpr double last_fall_limit = units(24);

} // namespace

void HoleWalker::run_timers() {
    WalkingBoss::run_timers();
    // A fall begun during the turn keeps its own picture.
    if (due(turn_timer) && !falling) show(looks->walking[facing]);
}

void HoleWalker::step() {
    keep_to_floor();
    if (removed()) return;
    fall_through_hole();

    // Speed is set afresh each frame, so a boss that is hurt, falling or not yet fighting stands
    // still.
    hspeed = 0;
    if (go && !falling && !hurt) pace();
    mind_holes(looks->teetering, looks->dropping);
    Boss::step();
}

void HoleWalker::pace() {
    if (terrain_at_toes(*this, facing)) {
        facing = opposite(facing);
        show(looks->turning);
        turn_timer.arm(turn_frames);
    }
    hspeed = toward(facing, walk_speed);
}

void HoleWalker::contacts() {
    if (!touching<Hazard>() || !take_hit()) return;
    vspeed = dead ? -last_rebound_speed : -rebound_speed;
    // The last throw is faster, and has its own limit on the fall.
    if (dead) gravity_speed = last_fall_limit;
}

void HoleWalker::on_hurt_landing() {
    vspeed = 0;
    if (!dead) return on_recovery();
    on_defeat();
    remove();
}

} // namespace sorvane
