#pragma once

#include "platform/geometry.h"

namespace sorvane {

inline constexpr int frames_per_second = 60;

constexpr double seconds(double count) {
    return count * frames_per_second;
}

// Reals this close count as equal, so that 1.2 lowered twelve times by 0.1 has reached zero.
inline constexpr double tolerance = 1e-5;

constexpr double magnitude(double value) {
    return value < 0 ? -value : value;
}

constexpr bool nearly_equal(double a, double b) {
    return magnitude(a - b) < tolerance;
}

constexpr bool is_zero(double value) {
    return nearly_equal(value, 0);
}

constexpr int sign(double value) {
    return is_zero(value) ? 0 : (value < 0 ? -1 : 1);
}

// Moves a value toward a target by at most one stride.
template <class Number>
constexpr Number approach(Number value, Number target, Number stride) {
    if (value < target) return value + stride < target ? value + stride : target;
    return value - stride > target ? value - stride : target;
}

constexpr int round_down(double value) {
    const auto whole = static_cast<long long>(value);
    return static_cast<int>(static_cast<double>(whole) > value ? whole - 1 : whole);
}

constexpr int round_up(double value) {
    return -round_down(-value);
}

// The one rounding rule from positions to pixels: halves go right and down.
constexpr int to_pixel(double value) {
    return round_down(value + 0.5);
}

// Directions are degrees, counter-clockwise on screen: 0 points right and 90 up.
Vec2 heading(double degrees, double length);
double direction_of(Vec2 displacement);
double length_of(Vec2 displacement);

// The shortest distance between two boxes; 0 when they overlap.
double gap_between(const Box& a, const Box& b);

} // namespace sorvane
