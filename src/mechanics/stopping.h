#pragma once

#include "core/actor.h"

namespace sorvane {

namespace axis {
inline constexpr Vec2 across{1, 0};
inline constexpr Vec2 down{0, 1};
} // namespace axis

// Whether a row holds terrain at either end of the mover's box. Its right edge may round into a wall that it
// is about to hit, so that column is left out.
inline bool terrain_in_row(const Actor& mover, int row) {
    return mover.solid(mover.bbox_left(), row) || mover.solid(mover.bbox_right() - 1, row);
}

inline bool ceiling_ahead(const Actor& mover) {
    return terrain_in_row(mover, mover.bbox_top() + round_up(mover.vspeed));
}

// Closes in on the first T that a speed along an axis would reach, and stops there. Tells whether it did.
template <class T, class Filter>
bool stop_at(Actor& mover, Vec2 along, double& speed, Filter counts) {
    if (!mover.meets_at<T>(mover.position() + along * speed, counts)) return false;
    mover.close_in(along, speed, [&](Vec2 at) { return mover.meets_at<T>(at, counts); });
    speed = 0;
    return true;
}

} // namespace sorvane
