#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/world/world.h"

namespace sorvane::sim {

// Watches the hero and the other bodies that the terrain stops, for one that stays inside it.
class StuckBodies {
public:
    std::optional<std::string> inspect(const World& world);

private:
    std::map<std::uint32_t, int> frames_inside_; // by instance id, for those inside now
};

} // namespace sorvane::sim
