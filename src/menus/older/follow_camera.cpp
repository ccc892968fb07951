/*
 * Eases the view towards the walker, keeps its aim inside the room and adds the shake; without a
 * walker it just shakes.
 */
#include "menus/older/follow_camera.h"

#include <algorithm>

#include "menus/older/walker.h"

namespace sorvane {
namespace {

constexpr Vec2 half_view{480, 270};
constexpr double lag = 16;

} // namespace

void FollowCamera::step() {
    if (const MapWalker* walker = first<MapWalker>()) {
        // In a room 1200 wide a walker at x 1000 gives an aim of 1200 - 480 = 720.
        const Vec2 aim{std::max(half_view.x, std::min(walker->x, world().room_width() - half_view.x)),
                       std::max(half_view.y, std::min(walker->y, world().room_height() - half_view.y))};
        // Covers a sixteenth of the way each step, so 160 away means a move of 10.
        place_at(position() + (aim - position()) / lag);
    }
    place_at(position() + next_jolt(looks_random()));
    set_view_corner(position() - half_view);
}

} // namespace sorvane
