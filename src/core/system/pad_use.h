#pragma once

#include "core/game_state.h"
#include "platform/input/input.h"
#include "platform/numbers.h"

namespace sorvane {

// The Switch has these two the other way round. Confirm is also the hero's jump.
inline PadButton confirm_button(const GameState& game) {
    return game.console_mode == ConsoleMode::switch_console ? PadButton::face2 : PadButton::face1;
}

inline PadButton back_button(const GameState& game) {
    return game.console_mode == ConsoleMode::switch_console ? PadButton::face1 : PadButton::face2;
}

// Whether somebody is playing on that pad. A stick that merely drifts does not count.
inline bool pad_in_use(const Input& input, int pad) {
    constexpr double dead_zone = 0.4;
    return input.any_button_held(pad) || magnitude(input.stick(pad).x) > dead_zone;
}

} // namespace sorvane
