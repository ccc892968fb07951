/*
 * Moves a boss in hops above one fixed height, with no regard to tiles. `land` stops it and arms a
 * crouch of 6 frames, `run_timers` then launches it at its walking speed, and `step` pulls it down
 * until `meet_floor_line` finds it back at `starting_y`. The markers are checked during the fight
 * whether or not it is in the air.
 */
#include "bosses/older/hopping_boss.h"

#include "bosses/boss_boundary.h"
#include "bosses/older/bearings.h"

namespace sorvane {
namespace {

constexpr double crouch_frames = 6;
constexpr double hop_speed = units(90);
constexpr double fall_limit = 48;

} // namespace

void HoppingBoss::on_create() {
    Boss::on_create();
    starting_y = y;
    walk_speed = gait->speed * (game().hard_mode ? gait->hard_factor : 1);
    const auto* left_marker = BossBoundary::first_of(*this, BossBoundary::Edge::left);
    // Without a left marker, the place where it was created is its left limit.
    boundary_left = left_marker ? left_marker->x + left_marker->sprite_width() : x;
    boundary_right = BossBoundary::x_of(*this, Side::right) - gait->right_margin;
}

void HoppingBoss::run_timers() {
    Boss::run_timers();
    if (due(hop_timer)) {
        on_ground = false;
        set_velocity({toward(facing, walk_speed), -hop_speed});
    }
    if (due(turn_timer)) {
        show(gait->turned[facing]);
        hspeed = toward(facing, walk_speed);
    }
}

void HoppingBoss::step() {
    meet_floor_line();
    // `on_dead_landing` may have removed it.
    if (removed()) return;

    if (go && at_marker()) turn_round(turn_frames);
    if (under_way() && !on_ground && !no_gravity) fall(standard_gravity, fall_limit);
    Boss::step();
    if (gait->bouncing.has(sprite_index)) hold_last_frame();
}

void HoppingBoss::meet_floor_line() {
    if (y < starting_y) {
        on_ground = false;
        return;
    }
    y = starting_y;
    if (dead)
        on_dead_landing();
    else if (under_way() && !on_ground && vspeed >= 0)
        land();
}

void HoppingBoss::land() {
    hurt = false;
    set_velocity({});
    if (!go) return show(gait->waiting);

    on_ground = true;
    on_landing();
    replay(gait->bouncing[facing]);
    hop_timer.arm(crouch_frames);
}

bool HoppingBoss::at_marker() const {
    return facing == Side::left ? bbox_left() <= boundary_left : bbox_right() >= boundary_right;
}

void HoppingBoss::turn_round(double frames) {
    // Facing flips at once, so `at_marker` then looks at the other side and does not turn it back.
    // `hspeed` follows when the turn timer runs out.
    facing = opposite(facing);
    show(gait->turning);
    turn_timer.arm(frames);
}

bool HoppingBoss::take_hastening_hit() {
    if (!take_hit()) return false;
    // The factor compounds: at 1.2, two hits give 1.44 times the first speed.
    walk_speed *= gait->haste_per_hit;
    set_velocity({});
    if (!dead) show(gait->hurting[facing]);
    return true;
}

void HoppingBoss::stop_hopping() {
    set_velocity({});
    no_gravity = true;
    hop_timer.cancel();
    turn_timer.cancel();
}

} // namespace sorvane
