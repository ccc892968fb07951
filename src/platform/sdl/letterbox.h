#pragma once

#include "platform/geometry.h"

#include <algorithm>
#include <cmath>

namespace sorvane::sdl {

// Where a view lies in a window: as large as fits, and centred.
struct Letterbox {
    Letterbox(Vec2 view, Vec2 window)
        : scale(std::min(std::max(window.x, 1.0) / view.x, std::max(window.y, 1.0) / view.y)),
          size{std::round(view.x * scale), std::round(view.y * scale)},
          corner{std::floor((window.x - size.x) / 2), std::floor((window.y - size.y) / 2)} {}

    Vec2 to_view(Vec2 in_window) const { return (in_window - corner) / scale; }

    double scale;
    Vec2 size;
    Vec2 corner;
};

} // namespace sorvane::sdl
