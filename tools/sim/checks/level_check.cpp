#include "sim/checks/level_check.h"

#include "platform/world/room.h"

namespace sorvane::sim {

Faults level_faults(const World& world) {
    Faults faults = cast_faults(world.room());
    for (const Faults& more : {footing_faults(world), leak_faults(world)})
        faults.insert(faults.end(), more.begin(), more.end());
    return faults;
}

bool meets_terrain(const TileMap& tiles, const Box& box) {
    const auto tile_of = [](int pixel) { return round_down(1.0 * pixel / tile_size); };
    for (int row = tile_of(box.top); row <= tile_of(box.bottom); ++row) {
        for (int column = tile_of(box.left); column <= tile_of(box.right); ++column) {
            if (tiles.solid_tile(column, row)) return true;
        }
    }
    return false;
}

std::string place_in(const Room& room, Vec2 at) {
    return room.name + ": tile " + std::to_string(round_down(at.x / tile_size)) + "," +
           std::to_string(round_down(at.y / tile_size)) + ": ";
}

} // namespace sorvane::sim
