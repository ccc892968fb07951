/*
 * Adds a fixed stride to the state and scrambles the sum, so the state alone determines every
 * later draw.
 */
#include "platform/world/random.h"

#include <algorithm>

#include "platform/hash.h"

namespace sorvane {

std::uint64_t Random::next() {
    state_ += golden_stride;
    return scramble(state_);
}

int Random::integer(int a, int b) {
    const auto [low, high] = std::minmax(a, b);
    // Widened first, because the full int range spans 2^32 values.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
}

double Random::real(double a, double b) {
    // Keeping 53 bits leaves the fraction below 1.
    const double fraction = static_cast<double>(next() >> 11) * 0x1p-53;
    return a + (b - a) * fraction;
}

} // namespace sorvane
