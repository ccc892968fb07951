#pragma once

#include <cstdint>

namespace sorvane {

// In the order of their ids and trophy numbers.
enum class Achievement : std::uint8_t {
    roravu,
    mechanic,
    pizza_slice,
    possum,
    daikon,
    mr_turtle_facts,
    zaro,
    party_time,
    lord_videra,
    stars,
    hard_mode, // Xbox One only
};

} // namespace sorvane
