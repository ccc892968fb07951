#pragma once

#include <string>
#include <string_view>

#include "core/game_state.h"

// What the menus make of the saved progress.
namespace sorvane {

// The map room of that level's world.
std::string_view map_room_of(int level_number);

// Readies the way back to the world last played and names its map; `fresh_room` if nothing is cleared yet.
std::string_view return_to_map(GameState& game, std::string_view fresh_room);

// Every cleared level, and the first that is not.
inline bool is_unlocked(const GameState& game, int level_number) {
    return level_number <= game.highest_level + 1;
}

inline bool timer_mode_offered(const GameState& game) {
    return game.highest_level >= level_count;
}

bool holds_star(const GameState& game, int level_number);
const std::string& best_time(const GameState& game, int level_number);

// The sum of all best times: hours, minutes, seconds and hundredths.
std::string total_time_string(const GameState& game);

} // namespace sorvane
