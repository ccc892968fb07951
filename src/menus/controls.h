#pragma once

#include "core/actor.h"
#include "core/system/pad_use.h"

// What every menu asks of the player's pad, keys and finger.
namespace sorvane {

bool confirm_pressed(const Actor& menu);
bool back_pressed(const Actor& menu);

enum class Direction : std::uint8_t { left, right, up, down };
inline constexpr Direction directions[] = {Direction::left, Direction::right, Direction::up, Direction::down};

// An arrow key or the d-pad.
bool arrow_pressed(const Actor& menu, Direction direction);
bool arrow_held(const Actor& menu, Direction direction);
bool stick_leans(const Actor& menu, Direction direction, double threshold);

// A finger needs no selection shown.
bool played_by_touch(const GameState& game);
// Only phones take taps.
bool tapped(const Actor& menu);
// Whether a tap has just landed on a visible widget that is drawn in the room.
bool tapped_on(const Actor* widget);

// The signs that the cutscene fonts draw as the buttons of the device in use.
struct ButtonSigns {
    std::string confirm;
    std::string back;
    std::string possum_mode;
    std::string timer_mode;
};
ButtonSigns button_signs(const GameState& game);

void stop_motors(const Actor& menu);

} // namespace sorvane
