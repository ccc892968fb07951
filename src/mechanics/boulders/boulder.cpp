/*
 * Moves a boulder that falls and rolls, and the pictures that show it. The actor itself is
 * invisible: on_create() makes ornaments, end_step() puts them where the boulder ended up, and
 * on_remove() discards them. step() settles the floor and the sides before it turns the boulder,
 * and compares the ground with the last frame's, so that land() runs on touching down and not
 * while rolling.
 */
#include "mechanics/boulders/boulder.h"

#include <algorithm>

#include "art/core/effects.h"
#include "art/mechanics/boulders.h"
#include "baked/sounds.h"
#include "mechanics/boulders/boulder_markers.h"
#include "mechanics/dust.h"
#include "mechanics/stopping.h"

namespace sorvane {
namespace {

constexpr double degrees_per_pixel = 20 * 0.0574;
constexpr double beat_period = 12;
constexpr double quiet_frames = 18;
constexpr int middle_bottom_inset = 48;
constexpr int tremor_depth = 128; // how far below it stones feel its landing
constexpr Vec2 possum_offset{30, 28};

} // namespace

const PlainKind boulder_image{"boulder_image", spr_boulder};
const PlainKind boulder_highlight{"boulder_highlight", spr_boulder_highlight};
const PlainKind boulder_dents{"boulder_dents", spr_boulder_dents};

Boulder::Boulder() : Hazard(spr_boulder) {
    visible = false;
}

void Boulder::on_create() {
    beat_timer.arm(beat_period);
    of_possums = in_room("Level40");
    auto& image = create<Ornament>(position(), depth, boulder_image);
    b_image = image;
    if (of_possums) {
        image.show(spr_boulder_possum);
    } else {
        highlight = create<Ornament>(position(), depth - 1, boulder_highlight);
        dents = create<Ornament>(position(), depth - 2, boulder_dents);
    }
}

void Boulder::run_timers() {
    // The answer is dropped because nothing happens when the quiet time ends; land() asks whether
    // the timer is still armed.
    due(quiet_timer);
    if (!due(beat_timer)) return;
    beat_timer.arm(beat_period);
    slow_down();
    if (of_possums) create_named("boulder_possums", position() + possum_offset, depth - 1);
}

void Boulder::slow_down() {
    // Only a boulder rolling right is slowed, as a negative hspeed returns here.
    if (roll.slow_speed <= 0 || hspeed <= 0 || roll.ground_speed <= 0) return;
    // Never slows below 1: a speed of 1.3 less 0.5 gives 1. ground_speed drops too, or the next
    // landing would bring back the old pace.
    hspeed = std::max(1.0, hspeed - roll.slow_speed);
    roll.ground_speed = std::max(1.0, roll.ground_speed - roll.slow_speed);
}

void Boulder::step() {
    fall();
    const bool on_floor = meets_floor();
    if (ceiling_ahead(*this)) vspeed = 0;
    // stop_at() stands first so that it runs even when on_floor is already true.
    const bool ground_check = stop_at<Wall>(*this, axis::down, vspeed, Wall::closed) || on_floor;
    meet_sides();
    // Each pixel turns it by 1.148 degrees, so an hspeed of 10 gives 11.48. With no sideways speed
    // the fall turns it instead.
    angle -= (is_zero(hspeed) ? vspeed : hspeed) * degrees_per_pixel;

    if (ground_check && !on_ground) land();
    on_ground = ground_check;
    if (far_outside_room()) remove();
}

bool Boulder::meets_floor() {
    if (vspeed <= 0) return false;
    const int left = bbox_left() + (roll.middle_bottom ? middle_bottom_inset : 0);
    const int right = bbox_right() - (roll.middle_bottom ? middle_bottom_inset : 1);
    const auto floor_at = [&](int row) { return solid(left, row) || solid(right, row); };
    // Rounded up so that the last part of a pixel is looked at too: a vspeed of 2.3 checks 3 rows
    // down.
    if (!floor_at(bbox_bottom() + round_up(vspeed))) return false;

    // Closes the gap to the floor while vspeed still holds the distance, and so comes before the
    // reset to 0.
    close_in(axis::down, vspeed, [&](Vec2 at) { return floor_at(box_at(at).bottom); });
    vspeed = 0;
    return true;
}

void Boulder::meet_sides() {
    if (solid((hspeed > 0 ? bbox_right() : bbox_left()) + hspeed, y)) hspeed = 0;
    stop_at<Wall>(*this, axis::across, hspeed, Wall::closed);
}

void Boulder::land() {
    // With both flags set it goes left; with neither it keeps the hspeed it landed with.
    if (roll.ground_go_left || roll.ground_go_right)
        hspeed = toward(left_if(roll.ground_go_left), units(roll.ground_speed));

    for (BounceStones& stones : all<BounceStones>()) {
        if (stones.on_screen() && stones.y > bbox_top() && stones.y < bbox_bottom() + tremor_depth)
            stones.hop_up(magnitude(x - stones.centre().x));
    }
    // Comes after the stones, so a boulder out of sight still makes stones on screen hop.
    if (!on_screen()) return;
    if (!in_room("CutsceneTemple")) rumble_from_side(SidedRumble::big_thud);
    if (!quiet_timer.armed()) thump();
}

void Boulder::thump() {
    quiet_timer.arm(quiet_frames);
    shake_camera(1);
    play(snd_big_thud);
    raise_dust(*this, spr_puff, bbox_bottom());
}

void Boulder::halt_at(double stop_x) {
    // Without clearing both flags, the next landing would set it rolling again.
    roll.ground_go_left = false;
    roll.ground_go_right = false;
    hspeed = 0;
    x = stop_x;
}

void Boulder::end_step() {
    for (const Ref<Ornament> layer : {b_image, highlight, dents}) {
        Ornament* picture = get(layer);
        if (!picture) continue;
        picture->place_at(position());
        // The highlight moves along but does not turn, so the light stays on the same side.
        if (layer != highlight) picture->angle = angle;
    }
}

void Boulder::on_remove() {
    for (const Ref<Ornament> layer : {b_image, highlight, dents}) discard(layer);
}

} // namespace sorvane
