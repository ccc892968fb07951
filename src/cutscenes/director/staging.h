#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/side.h"

namespace sorvane {

// The two banners that announce a world.
struct Billing {
    std::string_view left_text;
    std::string_view right_text;
    SpritePair banners;
};

// Where one of the room's backdrops lies: a share of the way to the view's corner, and then lower.
struct Parallax {
    std::string_view layer;
    std::optional<double> follow_x; // without it, the backdrop keeps its x
    double follow_y = 1;
    double lower_by = 0;
};

// What the director does differently from one room to another.
struct Staging {
    std::string_view room{};
    std::string_view next_room{}; // without one, the bars stay closed
    std::optional<Billing> billing{};
    std::span<const Parallax> parallax{};
};

const Staging& staging_of(std::string_view room);

} // namespace sorvane
