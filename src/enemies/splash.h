#pragma once

#include "core/effects/puff.h"

namespace sorvane {

// Three puffs thrown up and outward from across the width of something that has plunged in at that height.
inline void splash_across(Actor& body, const Sprite& picture, double height) {
    for (const double side : {0, -1, 1}) {
        const Vec2 at{body.centre().x + side * body.sprite_width() / 2, height};
        body.puff(picture, at - Puff::half_size, {side * 32, -32});
    }
}

} // namespace sorvane
