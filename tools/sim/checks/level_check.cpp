/*
 * Joins the three groups of checks into one list, cast first, then footing, then leaks, and builds
 * the prefix that places a fault.
 */
#include "sim/checks/level_check.h"

#include "platform/world/room.h"

namespace sorvane::sim {

Faults level_faults(const World& world) {
    Faults faults = cast_faults(world.room());
    for (const Faults& more : {footing_faults(world), leak_faults(world)})
        faults.insert(faults.end(), more.begin(), more.end());
    return faults;
}

std::string place_in(const Room& room, Vec2 at) {
    // A point 2.5 tiles across and 7.9 down gives "2,7".
    return room.name + ": tile " + std::to_string(round_down(at.x / tile_size)) + "," +
           std::to_string(round_down(at.y / tile_size)) + ": ";
}

} // namespace sorvane::sim
