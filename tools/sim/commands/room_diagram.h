#pragma once

#include "platform/world/world.h"
#include "sim/commands/diagram.h"

namespace sorvane::sim {

struct Area {
    Vec2 corner;
    Vec2 size;
};

inline Area whole_room(const World& world) {
    return {{}, {world.room_width(), world.room_height()}};
}

// That part of the room as it looks now, ready for notes.
Diagram room_diagram(World world, const Area& area, double scale);

} // namespace sorvane::sim
