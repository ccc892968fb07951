#pragma once

#include "core/level_numbers.h"
#include "platform/geometry.h"

namespace sorvane {

// Where a world's ten buttons lie, from the panel's corner.
inline constexpr Vec2 snake[levels_per_world] = {
    {0, 0}, {84, 0}, {84, 84}, {168, 84}, {252, 84}, {252, 0}, {336, 0}, {420, 0}, {420, 84}, {504, 84},
};

} // namespace sorvane
