#pragma once

#include "core/actor.h"

namespace sorvane {

// A whole point that lies no further than `spread` either way from the middle.
inline Vec2 scatter(Actor& maker, Vec2 middle, Vec2 spread) {
    const auto stray = [&](double reach) {
        return static_cast<double>(maker.looks_random().integer(-to_pixel(reach), to_pixel(reach)));
    };
    return middle + Vec2{stray(spread.x), stray(spread.y)};
}

// Smoke, steam or bubbles: puffs that start about a point and each rise a little way.
inline void raise_puffs(Actor& maker, const Sprite& picture, int count, Vec2 middle, Vec2 spread, int depth) {
    for (int made = 0; made < count; ++made) {
        const Vec2 at = scatter(maker, middle, spread);
        maker.puff(picture, at, {0, -static_cast<double>(maker.looks_random().integer(16, 32))}, depth);
    }
}

} // namespace sorvane
