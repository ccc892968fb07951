#include "menus/map/overworld_camera.h"

namespace sorvane {

void OverworldCamera::step() {
    constexpr double shakePower = 5;
    set_view_corner(position() - view_size() / 2);
    if (is_zero(shakeValue)) return;

    const double shake = shakeValue * shakeValue * shakePower;
    world().set_view_corner(view_corner() +
                            Vec2{looks_random().real(-shake, shake), looks_random().real(-shake, shake)});
    shakeValue = approach(shakeValue, 0.0, 0.1);
}

} // namespace sorvane
