/*
 * Converts between angles and displacements on a screen where y grows downward, hence the negated
 * y, and measures distances.
 */
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sorvane {
namespace {

constexpr double radians_per_degree = std::numbers::pi / 180;

// Straight up has no sideways part at all, though cos(90°) does in floating point.
double without_dust(double value) {
    return std::abs(value) < 1e-12 ? 0 : value;
}

} // namespace

Vec2 heading(double degrees, double length) {
    const double radians = degrees * radians_per_degree;
    // Dust goes before scaling, so the cut-off does not depend on the length: heading(90, 5) is
    // {0, -5}.
    return Vec2{without_dust(std::cos(radians)), without_dust(-std::sin(radians))} * length;
}

double direction_of(Vec2 displacement) {
    const double degrees = std::atan2(-displacement.y, displacement.x) / radians_per_degree;
    // atan2 gives -180 to 180 degrees; straight down comes out as -90 and becomes 270.
    return degrees < 0 ? degrees + 360 : degrees;
}

double length_of(Vec2 displacement) {
    return std::sqrt(displacement.x * displacement.x + displacement.y * displacement.y);
}

double gap_between(const Box& a, const Box& b) {
    // Boxes 3 apart across and 4 down are 5 apart.
    const double across = std::max({0, a.left - b.right, b.left - a.right});
    const double down = std::max({0, a.top - b.bottom, b.top - a.bottom});
    return length_of({across, down});
}

} // namespace sorvane
