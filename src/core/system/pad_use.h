#pragma once

#include "platform/input/input.h"
#include "platform/numbers.h"

namespace sorvane {

// Whether somebody is playing on that pad. A stick that merely drifts does not count.
inline bool pad_in_use(const Input& input, int pad) {
    constexpr double dead_zone = 0.4;
    return input.any_button_held(pad) || magnitude(input.stick(pad).x) > dead_zone;
}

} // namespace sorvane
