#pragma once

#include "sim/inputs.h"

namespace sorvane::sim {

inline constexpr std::string_view whole_game_file = "game.inputs";

// The text of one unbroken run from the logo, through every level with its star, to the title after the
// credits. It is joined from the levels' recordings by playing them; between levels it watches the scenes and
// presses on. Throws std::runtime_error if a recording does not hold in its place.
std::string join_whole_game(const std::filesystem::path& rooms_folder,
                            const std::filesystem::path& recordings);

} // namespace sorvane::sim
