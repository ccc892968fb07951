#include "scenery/parallax_layer.h"

#include <algorithm>

#include "platform/graphics/canvas.h"
#include "platform/graphics/sprite.h"

namespace sorvane {

Vec2 ParallaxLayer::position(Vec2 view_corner, Vec2 view_size, double room_height, int frame) const {
    const int drift = frames_per_drift > 0 ? frame / frames_per_drift % sprite.width : 0;
    const double across = view_corner.x * follow.x - drift;
    if (fit == Fit::hanging || fit == Fit::single) return offset + Vec2{across, view_corner.y * follow.y};

    // Measured from the room's bottom, so that the horizon lies at the foot of a room of any height.
    const double view_bottom = view_corner.y + view_size.y;
    const double sunk = std::max(0.0, room_height - view_bottom) * (1 - follow.y);
    return offset + Vec2{across, view_bottom + sunk - sprite.height + sprite.origin_y};
}

void ParallaxLayer::draw(Canvas& canvas, Vec2 at, double alpha) const {
    for (int piece = 0; piece < sprite.frames; ++piece) {
        canvas.repeat(sprite, piece, at, fit != Fit::single, fit == Fit::tiled, alpha);
    }
}

} // namespace sorvane
