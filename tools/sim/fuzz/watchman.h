#pragma once

#include <optional>
#include <string>

#include "platform/world/world.h"

namespace sorvane::sim {

// Looks at a world after every frame for what must never happen.
class Watchman {
public:
    std::optional<std::string> inspect(const World& world);

private:
    bool keeps_growing(const World& world);

    // Effects come and go, so it is the fewest instances within each spell that tells of a leak.
    std::size_t fewest_ = SIZE_MAX;
    std::size_t fewest_before_ = SIZE_MAX;
    int rises_ = 0;
};

} // namespace sorvane::sim
