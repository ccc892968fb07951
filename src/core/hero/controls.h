#pragma once

#include <optional>

#include "core/side.h"

namespace sorvane {

class Tovrik;

// What the player asks of the hero in one frame, from keyboard, pad and touch together.
struct Controls {
    std::optional<Side> direction; // right wins when both are held
    bool jump_pressed = false;
    bool jump_released = false;
};

Controls read_controls(const Tovrik& hero);

} // namespace sorvane
