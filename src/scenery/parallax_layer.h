#pragma once

#include <cstdint>

#include "platform/geometry.h"

namespace sorvane {

class Canvas;
struct Sprite;

// One layer of a world's backdrop. The frames of its sprite are not an animation but its pieces, all drawn
// together: each is cropped to what it covers, which spares a software renderer most of the blending.
struct ParallaxLayer {
    enum class Fit : std::uint8_t {
        standing, // on the view's bottom edge when the view is at the room's; repeats across
        hanging,  // from the top; repeats across
        tiled,    // standing, and repeats upward too
        single,   // once, from the top-left corner
    };

    // Where the sprite's origin lies in the room.
    Vec2 position(Vec2 view_corner, Vec2 view_size, double room_height, int frame) const;
    void draw(Canvas& canvas, Vec2 at, double alpha) const;

    const Sprite& sprite;
    Vec2 follow{1, 1}; // the share of the view's travel that it goes along with; 1 is fixed to the view
    Fit fit = Fit::standing;
    Vec2 offset{};
    int frames_per_drift = 0; // clouds slide a pixel left this often
    bool pulses = false;      // with the sea light
};

} // namespace sorvane
