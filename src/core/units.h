#pragma once

#include "platform/numbers.h"

namespace sorvane {

inline constexpr double speedadjust = 0.1749993;
inline constexpr double stepadjust = 1.666666;

// A speed in the game's own units, as pixels a frame.
constexpr double units(double count) {
    return count * speedadjust;
}

// An acceleration in the game's own units, as pixels a frame gained each frame.
constexpr double acceleration(double count) {
    return units(count) * stepadjust;
}

// A turning speed in the game's own units, as degrees a frame. The factor is 0.0174 exactly, not pi / 180.
constexpr double turning(double count) {
    return count * 0.0174;
}

// A delay that a room sets is met a tenth of a second late, so that a delay of 0 still arms a timer.
constexpr double room_delay(double delay_seconds) {
    return seconds(delay_seconds + 0.1);
}

inline constexpr double standard_gravity = acceleration(2);
inline constexpr double standard_fall_limit = units(48);

} // namespace sorvane
