/*
 * Steers the beaten boss sideways to the boulder pit along starting_y, then lets gravity take him
 * in, where contact trades him for a key. His creator sets starting_y after creation, so step may
 * rely on it but on_create must not.
 */
#include "bosses/older/boss9/spinning_bucket.h"

#include "art/bosses/older/boss9.h"
#include "baked/sounds.h"
#include "mechanics/boulders/boulder_markers.h"
#include "mechanics/switches/key.h"

namespace sorvane {
namespace {

constexpr double flash_frames = 6;
constexpr double spin = turning(400);
constexpr double drift_speed = units(10);
constexpr double fall_limit = 48;
constexpr double marker_inset = 16;
constexpr double drop_window = 10;
constexpr double key_y = 832; // in the room

} // namespace

Boss9Dead::Boss9Dead() : Actor(spr_boss9_dead) {}

void Boss9Dead::on_create() {
    const auto* pit = first<BoulderKill>();
    // With no pit he aims at his own x, so he falls where he is.
    x_target = pit ? pit->x + marker_inset : x;
    flash_white = true;
    flash_timer.arm(flash_frames);
}

void Boss9Dead::run_timers() {
    if (due(flash_timer)) flash_white = false;
}

void Boss9Dead::step() {
    angle += spin;
    hspeed = sign(x_target - x) * drift_speed;
    // For a target of 500, x = 480 is 20 away and is held on the line; x = 491 is within 10 and
    // falls. Above the line he falls either way.
    if (magnitude(x_target - x) > drop_window && y > starting_y) {
        y = starting_y;
        vspeed = 0;
    } else {
        fall(standard_gravity, fall_limit);
    }
    if (far_outside_room()) remove();
}

void Boss9Dead::contacts() {
    const auto* pit = touching<BoulderKill>();
    if (!pit) return;
    auto& key = create<LockKey>({pit->x + marker_inset, pit->y});
    key.never_hover();
    key.tween(Property::y, key_y, {18, Ease::in_out_quad});
    play(snd_explode);
    shake_camera(1);
    remove();
}

} // namespace sorvane
