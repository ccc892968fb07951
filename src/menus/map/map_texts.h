#pragma once

#include <string>
#include <string_view>

#include "core/game_state.h"

// The lines along the top and the foot of a map, in screen coordinates.
namespace sorvane {

class Canvas;

// A boss's level goes by the boss's name.
std::string level_name(int level_number);

// The name, with the level's cleared and star badges after it.
void draw_level_heading(Canvas& canvas, const GameState& game, int level_number, std::string_view name);
void draw_best_times(Canvas& canvas, const GameState& game, int level_number, const std::string& total);
void draw_button_hints(Canvas& canvas, const GameState& game);

} // namespace sorvane
