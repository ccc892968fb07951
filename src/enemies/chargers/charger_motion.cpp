/*
 * Each step settles the fall and the quicksand first, then the charger's own speed, then the
 * floor, the walls and a neighbouring sundae. The floor has to come before the walls, because
 * hit_wall takes a vspeed of zero to mean that it isn't in the air, and meet_floor is what clears
 * it. What the charger is up to is read from the flags and the picture that its decisions leave
 * behind.
 */
#include "enemies/chargers/charger.h"

#include <algorithm>

#include "art/core/effects.h"
#include "baked/sounds.h"
#include "core/effects/puff.h"
#include "enemies/senses.h"
#include "enemies/splash.h"
#include "mechanics/debris.h"
#include "mechanics/stopping.h"

namespace sorvane {

void Charger::step() {
    if (in_quicksand) {
        vspeed = units(3);
    } else {
        fall();
    }
    if (slow_down) hspeed = approach(hspeed, 0.0, acceleration(0.4));
    // A dead one skips everything below, so no floor or wall stops its fall.
    if (dead) {
        if (below_view(*this)) remove();
        return;
    }

    sink();
    if (charging) {
        speed_up();
    } else if (!wait) {
        wander();
    }
    const bool on_ground = meet_floor();
    const std::optional<Side> wall = meet_obstacles();
    // While it sinks, walls don't throw it back and neighbours don't stop it.
    if (in_quicksand) return;

    const std::optional<Side> beside = friend_beside();
    if (wall) hit_wall(*wall, on_ground);
    // Stops it only when the contact is new or has changed sides. While the contact lasts,
    // yield_to_friend blocks just the way towards the neighbour, so it can still move off.
    if (beside && beside != blocked) hspeed = 0;
    blocked = beside;
    yield_to_friend();

    // hit_wall may have set vspeed to -30 units in this same step, with `on_ground` still true.
    // Without the test of vspeed the bounce would end as it began.
    if (on_ground && bounce && vspeed > -units(5)) {
        bounce = false;
        hspeed = 0;
    }
}

void Charger::sink() {
    // True only in the first step of a touch, so it splashes once. The charge speed of 0 keeps it
    // from charging on through the sand.
    if (quicksand_y && !in_quicksand) {
        splash_across(*this, spr_puff_dirt, *quicksand_y);
        set_velocity({});
        charge_speed = 0;
    }
    in_quicksand = quicksand_y.has_value();
    // Cleared after use, so it counts as sinking only while contacts keeps noting a touch between
    // steps.
    quicksand_y.reset();
}

void Charger::wander() {
    if (!is_zero(hspeed)) show(poses->wander[heading_side(*this)]);
    if (patrol_must_turn(*this, left_if(face_left))) {
        face_left = !face_left;
        show(poses->wander[left_if(face_left)]);
    }
    // It makes no headway while a sundae blocks that side, but may still turn and walk the other
    // way.
    if (const Side way = left_if(face_left); blocked != way) hspeed = toward(way, units(4));
}

void Charger::speed_up() {
    if (stunned || slow_down || !poses->charge.has(sprite_index)) return;
    const Side way = pictured_side();
    // toward turns the speed into one along its way and back again, so one limit serves both
    // sides: going left at -3 it counts as 3, gains, is capped and becomes negative again.
    hspeed = toward(way, std::min(toward(way, hspeed) + acceleration(0.6), charge_speed));
}

// Stops its rise or fall at whatever is in the way, and tells whether that was ground. Another sundae is not.
bool Charger::meet_floor() {
    if (ceiling_ahead(*this)) vspeed = 0;
    const bool on_terrain = terrain_in_row(*this, bbox_bottom() + round_up(vspeed));
    if (on_terrain) {
        // In a rise the distance is 0, so it isn't pulled down to the terrain below.
        close_in(axis::down, std::max(vspeed, 0.0),
                 [&](Vec2 at) { return terrain_in_row(*this, box_at(at).bottom); });
        vspeed = 0;
    }
    const bool on_wall = stop_at<Wall>(*this, axis::down, vspeed, Wall::closed);
    if (meets_at<SickSundae>(next_up_or_down(*this))) vspeed = 0;
    return on_terrain || on_wall;
}

// Closes in on a wall or a crate ahead, and tells the side on which it has hit something.
std::optional<Side> Charger::meet_obstacles() {
    const auto object_at = [&](Vec2 at) { return meets_at<Wall>(at, Wall::closed) || meets_at<Crate>(at); };
    const Side way = heading_side(*this);
    const bool terrain = side_probe(*this, way, 2);
    const bool object = object_at(next_across(*this));
    if (object) close_in(axis::across, hspeed, object_at);
    // Terrain goes first, so its side is the one reported when an object is hit as well.
    if (terrain) return way;
    return object ? std::optional(left_if(hspeed < 0)) : std::nullopt;
}

std::optional<Side> Charger::friend_beside() const {
    const SickSundae* other = meets_at<SickSundae>(next_across(*this));
    return other ? std::optional(left_if(other->x < x)) : std::nullopt;
}

void Charger::hit_wall(Side side, bool on_ground) {
    // In the air it just loses its speed, without a bounce or a stun.
    if (!is_zero(vspeed)) {
        hspeed = 0;
        return;
    }
    if (!charging && !wait) return; // a wanderer walks on into objects

    // Standing on another sundae it has no vspeed but isn't on ground either; then it is pushed
    // back without the hop and the stun.
    if (on_ground) {
        if (in_view && !stunned && toward(side, hspeed) > units(5)) {
            shake_camera(0.8);
            rumble_from_side(SidedRumble::small_thud);
            play(snd_thud);
            puff(spr_puff, centre() + Vec2{toward(side, sprite_width() / 2), 0} - Puff::half_size, {}, -1);
        }
        vspeed = -units(30);
        bounce = true;
        stunned = true;
        show(poses->alert[side]);
        stun_timer.arm(12);
    }
    hspeed = toward(opposite(side), units(14));
}

void Charger::yield_to_friend() {
    if (blocked && toward(*blocked, hspeed) > 0) hspeed = 0;
}

} // namespace sorvane
