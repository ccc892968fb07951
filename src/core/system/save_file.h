#pragma once

#include <string>
#include <string_view>

#include "core/game_state.h"

namespace sorvane {

inline constexpr std::string_view save_file_name = "sorvane_save.sav";

// A damaged file holds something that could not be read, and that saving over it would destroy.
enum class SaveCondition : std::uint8_t { whole, damaged };

// INI text with comma-separated lists, and a zero byte.
std::string write_save(const SavedValues& values);

// Takes all that is good from any bytes. A value that is missing or bad takes its default, but a list stays
// as it is, and the highest level never falls.
SaveCondition read_save(std::string_view bytes, SavedValues& values);

} // namespace sorvane
