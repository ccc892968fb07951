/*
 * Swings the light level in x back and forth between dim and bright, with a timer that re-arms
 * itself at each swing.
 */
#include "scenery/sea_light_fade.h"

namespace sorvane {
namespace {

constexpr double dim = 40;
constexpr double bright = 100;
constexpr Motion swing_motion{60, Ease::in_out_quad};
constexpr double frames_to_first_swing = 6;
constexpr double frames_between_swings = 72;

} // namespace

void SeaLightFade::on_create() {
    x = 0;
    swing_timer.arm(frames_to_first_swing);
}

void SeaLightFade::run_timers() {
    if (due(swing_timer)) swing();
}

void SeaLightFade::swing() {
    // Flipped first, so the opening swing brightens: x goes from 0 to 40 and rises to 100.
    brightening = !brightening;
    tween(Property::x, brightening ? dim : bright, brightening ? bright : dim, swing_motion);
    swing_timer.arm(frames_between_swings);
}

} // namespace sorvane
