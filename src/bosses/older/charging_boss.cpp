/*
 * Holds a charging boss between two limits taken from the arena's markers, and turns a crossing of
 * either into a crash, a rebound and a daze. `keep_to_track` puts the boss back on the limit and
 * starts both timers. `run_timers` later ends the rebound and, once the daze is over, turns the
 * boss away from the wall it met.
 */
#include "bosses/older/charging_boss.h"

#include "art/core/effects.h"
#include "baked/sounds.h"
#include "bosses/boss_boundary.h"
#include "core/effects/puff.h"
#include "mechanics/dust.h"

namespace sorvane {
namespace {

constexpr Vec2 rebound{units(20), -units(40)};
constexpr double rebound_frames = 18;
constexpr double stun_frames = 60;
constexpr double dust_reach = 32;

} // namespace

double track_end(const Actor& runner, Side side) {
    constexpr double marker_width = 32;
    // A left marker at 100 gives 132, its inner edge. A right marker at 600 gives 536 for a runner
    // 64 wide, as x is the runner's left edge.
    return BossBoundary::x_of(runner, side) + (side == Side::left ? marker_width : -runner.sprite_width());
}

void ChargingBoss::on_create() {
    WalkingBoss::on_create();
    boundary_left = track_end(*this, Side::left);
    boundary_right = track_end(*this, Side::right);
}

void ChargingBoss::run_timers() {
    WalkingBoss::run_timers();
    // Nothing hangs on the result; the call is for the timer's sake, on which `rebounding()`
    // depends.
    due(rebound_timer);
    if (due(stun_timer)) {
        stunned = false;
        facing = opposite(wall_met);
    }
}

bool ChargingBoss::keep_to_track(const Sprite& crashed) {
    // Felt for before a crash throws it up, so that the rebound does not count as a landing.
    const bool on_tiles = meets_floor_tiles();
    if (!rebounding() && x < boundary_left) crash_into(Side::left, crashed);
    // A crash on the left has already armed the rebound timer, so the same frame cannot crash on
    // both sides.
    if (!rebounding() && x > boundary_right) crash_into(Side::right, crashed);

    const bool was_airborne = !on_ground;
    on_ground = settles_on_wall() || on_tiles;
    const bool landed = was_airborne && on_ground;
    // Landing ends the throw; otherwise the boss would slide on with its rebound speed.
    if (landed) set_velocity({});
    return landed;
}

void ChargingBoss::crash_into(Side wall, const Sprite& pose) {
    x = wall == Side::left ? boundary_left : boundary_right;
    shake_camera(1.6);
    rebound_from(wall, pose);
    const Vec2 bumper = centre() + Vec2{toward(wall, sprite_width() / 2 - Puff::half_size.x), 0};
    puff_fan(*this, spr_puff, bumper - Puff::half_size, {-toward(wall, dust_reach), 0});
}

void ChargingBoss::rebound_from(Side wall, const Sprite& pose) {
    wall_met = wall;
    stunned = true;
    show(pose);
    set_velocity({-toward(wall, rebound.x), rebound.y});
    play(snd_big_thud);
    start_rebounding();
    stun_timer.arm(stun_frames);
    on_rebound(wall);
}

void ChargingBoss::start_rebounding() {
    rebound_timer.arm(rebound_frames);
}

} // namespace sorvane
