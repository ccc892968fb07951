#pragma once

#include "core/actor.h"

namespace sorvane {

// Stops the first rocket that touches it.
class RocketStop final : public Marker {
public:
    static constexpr std::string_view name = "rocket_stop";
};

// A crate that touches it rides no platform again.
class CrateStop final : public Marker {
public:
    static constexpr std::string_view name = "crate_stop";
};

// Where drops of slime land.
class DripEnd final : public Marker {
public:
    static constexpr std::string_view name = "drip_end";
};

} // namespace sorvane
