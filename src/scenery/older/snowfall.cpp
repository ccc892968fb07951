/*
 * Drops a few flakes at each beat of a timer that re-arms itself, and on about half the beats
 * shifts the wind by one step.
 */
#include "scenery/older/snowfall.h"

#include <algorithm>

namespace sorvane {
namespace {

constexpr double flurry_period = 42;
constexpr int strongest_wind = 12;

} // namespace

void Snowfall::on_create() {
    flurry_timer.arm(flurry_period);
}

void Snowfall::run_timers() {
    if (!due(flurry_timer)) return;
    flurry_timer.arm(flurry_period);
    if (looks_random().one_in(2)) turn_wind();
    for (int left = looks_random().integer(1, 3); left > 0; --left) drop_flake();
}

void Snowfall::turn_wind() {
    // At the limit a step outward changes nothing: 12 plus 1 stays 12.
    snow_speed =
        std::clamp(snow_speed + (looks_random().one_in(2) ? 1 : -1), -strongest_wind, strongest_wind);
}

void Snowfall::drop_flake() {
    // Flakes start up to half a screen beyond either side, so that wind can carry them into view:
    // on a 400 wide screen, from -200 to 600.
    const Vec2 above_view{looks_random().real(-0.5, 1.5) * game().screen_width,
                          -16 - looks_random().real(0, game().screen_height)};
    create_named("snow_flake", view_corner() + above_view, layer::front_top);
}

} // namespace sorvane
