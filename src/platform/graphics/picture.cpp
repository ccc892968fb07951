#include "platform/graphics/picture.h"

#include <cmath>
#include <numbers>

namespace sorvane {
namespace {

struct WaveShape {
    double reach;  // pixels to either side
    double length; // pixels from crest to crest
    double period; // milliseconds
};

// Both are slight: the player must still be able to judge a ledge through them.
constexpr WaveShape heat_shimmer{.reach = 1, .length = 135, .period = 2200};
constexpr WaveShape sea_swell{.reach = 2, .length = 270, .period = 4200};

} // namespace

double DrawWave::shift_of_row(double y, double height) const {
    const WaveShape& shape = kind == Wave::heat ? heat_shimmer : sea_swell;
    const double turns = (y + offset * height) / shape.length + time / shape.period;
    return shape.reach * std::sin(2 * std::numbers::pi * turns);
}

} // namespace sorvane
