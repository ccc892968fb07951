#pragma once

#include <algorithm>

#include "core/actor.h"

namespace sorvane {

// A looped sound that fades with distance has its gain set this often, in frames.
inline constexpr double loudness_period = 12;

// Full in contact, half at 250 px, and silent from 500 px on.
inline double loudness_by_distance(const Box& source, const Box& listener) {
    constexpr double earshot = 500;
    return std::max(0.0, 1 - gap_between(source, listener) / earshot);
}

} // namespace sorvane
