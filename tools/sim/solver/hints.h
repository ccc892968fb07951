#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace sorvane::sim {

// One line of a hints file: a thing to do next. Hints steer the search; they never touch the game.
struct Hint {
    enum class What { hero, crate, star, checkpoint };

    What what = What::hero;
    Vec2 at{};          // the middle of a tile
    double reach = 1.5; // tiles
};

using Hints = std::vector<Hint>;

// docs/sim.md has the format. Both throw std::runtime_error with one line that names the file and the line.
Hints parse_hints(std::string_view text, std::string_view file = "hints");
Hints load_hints(const std::filesystem::path& file);

} // namespace sorvane::sim
