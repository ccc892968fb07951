#include "cutscenes/stage_camera.h"

namespace sorvane {
namespace {

constexpr double shakePower = 5;
constexpr double shake_decay = 0.1;

} // namespace

void StageCamera::aim() {
    const double shake = shakeValue * shakeValue * shakePower;
    const Vec2 jolt{looks_random().real(-shake, shake), looks_random().real(-shake, shake)};
    set_view_corner(position() + jolt - view_size() / 2);
    shakeValue = approach(shakeValue, 0.0, shake_decay);
}

} // namespace sorvane
