#pragma once

#include "core/actor.h"

namespace sorvane {

// The dust of a heavy thing meeting the ground at that height: a puff from either end, and one between.
inline void raise_dust(Actor& thing, const Sprite& picture, double ground_y) {
    constexpr double half_puff = 8;
    constexpr double reach = 32;
    const Box span = thing.box();
    const double row = ground_y - half_puff;
    thing.puff(picture, {static_cast<double>(span.left), row}, {-reach, -reach});
    thing.puff(picture, {thing.centre().x - half_puff, row}, {0, -reach});
    thing.puff(picture, {span.right - half_puff, row}, {reach, -reach});
}

// Three puffs that fly ahead from one point, straight and to either side.
inline void puff_fan(Actor& maker, const Sprite& picture, Vec2 at, Vec2 ahead, int depth = 0) {
    const Vec2 aside{ahead.y, ahead.x};
    for (const Vec2 travel : {ahead, ahead - aside, ahead + aside}) maker.puff(picture, at, travel, depth);
}

// The splash of something as small as a drop.
inline void splash_under(Actor& thing, const Sprite& picture) {
    puff_fan(thing, picture, {thing.x + 1, thing.bbox_bottom() - 8.0}, {0, -16});
}

} // namespace sorvane
