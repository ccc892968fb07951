/*
 * Runs a boss who walks between walls, halts to shoot and hops when hit. A shot goes from aim()
 * through fire_timer to fire(), and `shooting` holds him still from the aim until reload_timer
 * ends. The picture on show is part of the state: he aims only from a walking picture, and drives
 * on only when the turning one has played out.
 */
#include "bosses/gunner_boss.h"

#include "enemies/senses.h"

namespace sorvane {
namespace {

constexpr double wall_margin = 32;
constexpr double aim_frames = 36;
constexpr double guard_frames = 60;
constexpr double hop_speed = units(50);
constexpr double last_fall_limit = units(24);

} // namespace

void GunnerBoss::run_timers() {
    WalkingBoss::run_timers();
    if (due(guard_timer)) invincible = false;
    // Looked at before fire_timer, so a reload armed by fire() is not tested until the next frame.
    if (due(reload_timer)) shooting = false;
    if (due(fire_timer)) fire();
}

void GunnerBoss::step() {
    keep_to_floor();
    if (!removed()) fall_to_floor_line();
    if (removed()) return;

    hspeed = 0;
    if (go && !falling && !hurt) drive();
    mind_holes(looks->jolted, looks->jolted);
    Boss::step();
    if (looks->firing.has(sprite_index) && on_last_frame()) replay(looks->walking[facing]);
}

void GunnerBoss::drive() {
    if (wall_ahead()) turn_round();
    if (looks->turning_to.has(sprite_index) && on_last_frame()) replay(looks->walking[facing]);
    if (!looks->turning_to.has(sprite_index) && !shooting) hspeed = toward(facing, walk_speed());
}

bool GunnerBoss::wall_ahead() const {
    // The probe is 4 pixels above his feet, so the floor is not taken for a wall.
    return solid(edge_of(box(), facing) + toward(facing, wall_margin), bbox_bottom() - 4);
}

void GunnerBoss::turn_round() {
    facing = opposite(facing);
    replay(looks->turning_to[facing]);
}

void GunnerBoss::aim() {
    if (shooting || hurt || !looks->walking.has(sprite_index)) return;
    shooting = true;
    replay(looks->aiming[facing]);
    fire_timer.arm(aim_frames);
}

void GunnerBoss::fire() {
    replay(looks->firing[facing]);
    let_fly();
    reload_timer.arm(reload_frames);
}

void GunnerBoss::take_jolt() {
    if (!take_hit()) return;
    invincible = true;
    guard_timer.arm(guard_frames);
    show(looks->jolted[facing]);
    vspeed = -hop_speed;
    if (dead) gravity_speed = last_fall_limit;
}

} // namespace sorvane
