#pragma once

#include "core/actor.h"

namespace sorvane {

// Closes in on the first T that a speed along this axis would reach, and stops there. Tells whether it did.
template <class T, class Filter>
bool stop_at(Actor& mover, Vec2 axis, double& speed, Filter counts) {
    if (!mover.meets_at<T>(mover.position() + axis * speed, counts)) return false;
    mover.close_in(axis, speed, [&](Vec2 at) { return mover.meets_at<T>(at, counts); });
    speed = 0;
    return true;
}

} // namespace sorvane
