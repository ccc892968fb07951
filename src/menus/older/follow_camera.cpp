#include "menus/older/follow_camera.h"

#include <algorithm>

#include "menus/older/walker.h"

namespace sorvane {
namespace {

constexpr Vec2 half_view{480, 270};
constexpr double lag = 16;
constexpr double shakePower = 5;

} // namespace

void FollowCamera::step() {
    if (const MapWalker* walker = first<MapWalker>()) {
        const Vec2 aim{std::max(half_view.x, std::min(walker->x, world().room_width() - half_view.x)),
                       std::max(half_view.y, std::min(walker->y, world().room_height() - half_view.y))};
        place_at(position() + (aim - position()) / lag);
    }
    const double shake = shakeValue * shakeValue * shakePower;
    x += looks_random().real(-shake, shake);
    y += looks_random().real(-shake, shake);
    shakeValue = approach(shakeValue, 0.0, 0.1);
    set_view_corner(position() - half_view);
}

} // namespace sorvane
