#pragma once

#include <algorithm>

#include "core/actor.h"
#include "core/effects/hover.h"

// The vocabulary that scenes and endings add to an actor's.
namespace sorvane {

inline double left_edge(const Actor& actor) {
    return actor.view_corner().x;
}

inline double right_edge(const Actor& actor) {
    return actor.view_corner().x + actor.view_size().x;
}

inline double top_edge(const Actor& actor) {
    return actor.view_corner().y;
}

inline double bottom_edge(const Actor& actor) {
    return actor.view_corner().y + actor.view_size().y;
}

inline Vec2 view_centre(const Actor& actor) {
    return actor.view_corner() + actor.view_size() / 2;
}

// In an ending, the hero and the children tumble weightlessly.
inline bool in_ending(const Actor& actor) {
    return actor.world().room_name().starts_with("Ending");
}

// A gain that falls from 1 to nothing as the distance grows to `earshot`.
inline double heard_from(double distance, double earshot = 500) {
    return std::max(0.0, 1 - magnitude(distance) / earshot);
}

// Whether either bottom corner would be in the terrain, this far further down.
inline bool corner_in_terrain(const Actor& actor, int below) {
    const Box box = actor.box();
    return actor.solid(box.left, box.bottom + below) || actor.solid(box.right, box.bottom + below);
}

inline bool reaches_floor(const Actor& actor) {
    return corner_in_terrain(actor, round_up(actor.vspeed) + 1);
}

// The bob of something adrift: each has its own depth and pace, and starts at once.
inline Hover floaty_bob(Random& chance) {
    const int distance = chance.integer(32, 64);
    const double go_speed = chance.integer(40, 100) / 100.0;
    Hover bob(distance, seconds(go_speed + 0.1), seconds(go_speed));
    bob.start_in();
    return bob;
}

} // namespace sorvane
