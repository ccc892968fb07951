#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/world/world.h"
#include "sim/fuzz/stuck_bodies.h"

namespace sorvane::sim {

// Looks at a world after every frame for what must never happen.
class Watchman {
public:
    std::optional<std::string> inspect(const World& world);

private:
    // Effects come and go, so it is the fewest of a kind within each spell of time that tells of a leak.
    struct Census {
        int now = 0;
        int fewest = 0;
        int fewest_before = 0;
        int rises = 0;
    };

    void count_instances(const World& world);
    std::optional<std::string> end_spell();

    std::map<std::string_view, Census> kinds_;
    StuckBodies stuck_bodies_;
};

} // namespace sorvane::sim
