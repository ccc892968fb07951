/*
 * Takes the beaten boss from his last flight to the mushroom that grows out of him. Boss5DeadSpin
 * falls to a fixed height and becomes Boss5Dead, which sprouts one mushroom. Boss5Ghost is
 * separate, an image that fades and goes.
 */
#include "bosses/older/boss5/splat.h"

#include "art/bosses/older/boss5.h"
#include "baked/sounds.h"
#include "mechanics/pads/bounce_pad.h"

namespace sorvane {
namespace {

constexpr double splat_y = 778;
constexpr double sprout_delay = 18.6;
constexpr double settled_sprout_delay = 108; // if the splash is over first
constexpr Vec2 sprout_offset{-63, 10};       // from the splat's centre
constexpr double sprout_height = 96;
constexpr Motion sprouting{60, Ease::in_out_quad};

} // namespace

Boss5DeadSpin::Boss5DeadSpin() : Actor(spr_boss5_dead_spin) {}

void Boss5DeadSpin::step() {
    // The test for falling lets him rise from below that height without splatting at once.
    if (vspeed > 0 && y >= splat_y) {
        create<Boss5Dead>({x, splat_y}, depth);
        play(snd_big_thud);
        shake_camera(0.8);
        return remove();
    }
    hold_last_frame();
    fall();
}

Boss5Dead::Boss5Dead() : Actor(spr_boss5_dead_splat) {}

void Boss5Dead::on_create() {
    sprout_timer.arm(sprout_delay);
}

void Boss5Dead::run_timers() {
    if (due(calm_timer)) show(spr_boss5_dead_done);
    if (due(sprout_timer)) sprout();
}

void Boss5Dead::step() {
    if (!shows(spr_boss5_dead_splat) || !on_last_frame()) return;
    show(spr_boss5_dead_done);
    // Puts off a sprouting that is still to come. If the mushroom came first, the sprite has
    // changed and this is not reached, so no second one grows.
    sprout_timer.arm(settled_sprout_delay);
}

void Boss5Dead::sprout() {
    show(spr_boss5_dead_shake);
    create<GrowShroom>(centre() + sprout_offset, depth + 1).move_by({0, -sprout_height}, sprouting);
    // The shaking lasts as long as the mushroom takes to rise, 60 frames.
    calm_timer.arm(sprouting.frames);
}

Boss5Ghost::Boss5Ghost() : Actor(spr_boss5_right) {}

void Boss5Ghost::on_create() {
    tween(Property::alpha, 0.7, 0, {30, Ease::in_out_quad});
    life_timer.arm(36);
}

void Boss5Ghost::run_timers() {
    if (due(life_timer)) remove();
}

} // namespace sorvane
