#pragma once

#include <string>

#include "core/game_state.h"

namespace sorvane {

class Canvas;

// The lines along the top and the foot of a node map, in screen coordinates.
void draw_walker_texts(Canvas& canvas, const GameState& game, int level_number,
                       const std::string& total_time);

} // namespace sorvane
