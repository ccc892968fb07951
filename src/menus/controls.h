#pragma once

#include "core/actor.h"

// What every menu asks of the player's pad, keys and finger.
namespace sorvane {

// The Switch has these two the other way round.
PadButton confirm_button(const GameState& game);
PadButton back_button(const GameState& game);

bool confirm_pressed(const Actor& menu);
bool back_pressed(const Actor& menu);

// Only phones take taps.
bool tapped(const Actor& menu);
// Whether a tap has just landed on a visible widget that is drawn in the room.
bool tapped_on(const Actor* widget);

void stop_motors(const Actor& menu);

} // namespace sorvane
