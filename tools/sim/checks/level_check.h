#pragma once

#include <string>
#include <vector>

#include "platform/world/world.h"

// What would spoil a level, one line for each fault.
namespace sorvane::sim {

using Faults = std::vector<std::string>;

// All of the below, for a world that has just entered the level.
Faults level_faults(const World& world);

// What is missing from its objects, and which of them nothing works.
Faults cast_faults(const Room& room);
// What stands in the ground or has none to stand on.
Faults footing_faults(const World& world);
// Where the hero could leave the room alive.
Faults leak_faults(const World& world);

// "Level4: tile 12,7: " for a point in the room.
std::string place_in(const Room& room, Vec2 at);

} // namespace sorvane::sim
