/*
 * Flies a torpedo through two stages, a straight run and then a slow chase, until something lights
 * its fuse. The timers armed at creation start the chase, change the picture and lay the trail;
 * steer() keeps direction, picture angle and velocity in step. Terrain and touches both end in
 * light_fuse(), and run_timers() sets off the blast six frames later.
 */
#include "bosses/boss15/torpedo.h"

#include <algorithm>
#include <cmath>

#include "art/bosses/boss15.h"
#include "art/core/effects.h"
#include "bosses/blast.h"
#include "bosses/boss15/boss15.h"
#include "core/effects/puff.h"
#include "core/hero/tovrik.h"
#include "enemies/senses.h"

namespace sorvane {
namespace {

constexpr double launch_speed = 2.5;
constexpr double homing_speed = 1.5;
// At homing_speed a full circle takes 240 frames and 360 pixels, a radius of about 57, so a quick
// hero can get inside its turn.
constexpr double sharpest_turn = 1.5; // degrees a frame
constexpr double straight_frames = 84;
constexpr double waking_frames = 30;
constexpr double trail_period = 12;
constexpr double fuse_frames = 6;
constexpr double drawn_direction = 90; // its picture points up

// The shorter way round; a half turn counts as negative.
double turn_between(double from, double to) {
    const double turn = to - from;
    // From 10 to 350 the plain difference is 340; floor(520 / 360) is 1, which leaves -20.
    return turn - 360 * std::floor((turn + 180 + tolerance) / 360);
}

} // namespace

Boss15Torpedo::Boss15Torpedo(Side way) : Hazard(spr_boss15_torpedo_launch) {
    steer(way == Side::left ? 180 : 0, launch_speed);
}

void Boss15Torpedo::on_create() {
    trail_timer.arm(trail_period);
    homing_timer.arm(straight_frames);
    look_timer.arm(waking_frames);
}

void Boss15Torpedo::run_timers() {
    if (due(fuse_timer)) blow_up(*this);
    if (due(trail_timer)) {
        trail_timer.arm(trail_period);
        puff(spr_puff_small_slow, position() - Puff::half_size, {}, depth + 1);
    }
    if (due(homing_timer)) chase = true;
    if (due(look_timer)) show(spr_boss15_torpedo);
}

void Boss15Torpedo::step() {
    if (dead) return;
    if (chase) home_in();
    if (floor_probe() || side_probe(*this, heading_side(*this))) light_fuse();
}

void Boss15Torpedo::contacts() {
    // Until the chase begins the boss is ignored, so the torpedo can get clear of him.
    if (touching<Tovrik>() || (chase && touching<Boss15>())) light_fuse();
}

void Boss15Torpedo::steer(double degrees, double speed) {
    direction = degrees;
    angle = direction - drawn_direction;
    set_velocity(heading(direction, speed));
}

void Boss15Torpedo::home_in() {
    const Tovrik* tovrik = hero();
    if (!tovrik) return;
    const double turn = turn_between(direction, direction_of(tovrik->position() - position()));
    steer(direction + std::clamp(turn, -sharpest_turn, sharpest_turn), homing_speed);
}

void Boss15Torpedo::light_fuse() {
    // Contacts are still looked at while the fuse burns; without this a lasting touch would arm it
    // afresh each frame.
    if (dead) return;
    dead = true;
    set_velocity({});
    flash_white = true;
    fuse_timer.arm(fuse_frames);
}

} // namespace sorvane
