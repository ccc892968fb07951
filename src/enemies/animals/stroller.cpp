/*
 * Two timers make up a stroll: one starts a tween of one tile, the other ends it and brings back
 * the standing pose. A subclass that overrides these hooks has to call them as well, or the
 * strolls, the fall and the removal stop.
 */
#include "enemies/animals/stroller.h"

namespace sorvane {
namespace {

constexpr int range = 2; // tiles
constexpr Motion one_step{30, Ease::out_quad};

} // namespace

void Stroller::run_timers() {
    if (due(stroll_timer)) stroll();
    if (due(halt_timer)) {
        moving = false;
        show_pose();
    }
}

void Stroller::step() {
    if (falling) vspeed += units(1);
    if (y < 0 || far_outside_room()) remove();
}

void Stroller::contacts() {
    if (!falling && touching<MouseFall>()) {
        falling = true;
        vspeed = -units(15);
    }
    if (touching<MouseEnd>()) remove();
}

void Stroller::stroll() {
    // Armed before the early return, so a skipped stroll doesn't end the strolling.
    stroll_timer.arm(period);
    if (scared || moving || looks_random().one_in(4)) return;

    facing = left_if(looks_random().one_in(2));
    // At distance 2 a pick to the right gives 2 and is turned round, which leads back to 1; at -2
    // the same happens to a pick to the left.
    if (toward(facing, distance) >= range) facing = opposite(facing);
    distance += facing == Side::left ? -1 : 1;
    moving = true;
    show_pose();
    tween(Property::x, x + toward(facing, tile_size), one_step);
    halt_timer.arm(one_step.frames);
}

} // namespace sorvane
