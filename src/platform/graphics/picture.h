#pragma once

#include "platform/geometry.h"
#include "platform/graphics/look.h"

#include <variant>
#include <vector>

namespace sorvane {

struct Sprite;

struct DrawSprite {
    const Sprite* sprite = nullptr;
    int frame = 0;
    Vec2 at;
    Look look;
};

struct DrawRectangle {
    Vec2 at;
    Vec2 size;
    Colour colour;
    double alpha = 1;
};

// Bends all that was drawn before it.
struct DrawWave {
    Wave kind = Wave::sea;
    double time = 0;   // milliseconds
    double offset = 0; // view heights

    // How far the row at `y` of a view `height` high moves sideways, in view pixels.
    double shift_of_row(double y, double height) const;
};

// What is drawn between these two goes on a clear sheet, which is then bent and laid over the rest.
struct BeginLayer {};
struct EndLayer {
    DrawWave wave;
};

using DrawCommand = std::variant<DrawSprite, DrawRectangle, DrawWave, BeginLayer, EndLayer>;

// A frame as a value: what to draw over black, back to front, in view coordinates. It holds no pixels, so a
// world without a window can keep one as a snapshot.
struct Picture {
    Vec2 size;
    std::vector<DrawCommand> commands;
    bool filtered = false;
};

} // namespace sorvane
