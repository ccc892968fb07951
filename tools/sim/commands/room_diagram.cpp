/*
 * Draws part of a room by stretching the world's view over that part and taking a snapshot. The
 * world comes in by value, so the view is widened on a copy and the caller's stays as it was.
 */
#include "sim/commands/room_diagram.h"

#include "core/freeze.h"
#include "core/transitions/overlays.h"
#include "game/game.h"

namespace sorvane::sim {
namespace {

void widen_view(World& world, const Area& area) {
    world.set_view_corner(area.corner);
    world.set_view_size(area.size);
    GameState& game = game_of(world);
    game.camerax = area.corner.x;
    game.cameray = area.corner.y;
    game.screen_width = area.size.x;
    game.screen_height = area.size.y;
}

bool belongs_to_room(const Instance& instance) {
    return !is_a<BlackOverlay>(instance);
}

} // namespace

Diagram room_diagram(World world, const Area& area, double scale) {
    Diagram::require_drawable(area.size, scale);
    widen_view(world, area);
    return {*world.snapshot(belongs_to_room), area.corner, scale};
}

} // namespace sorvane::sim
