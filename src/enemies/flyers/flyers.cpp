/*
 * Moves flyers by tweening their position, with timers to chain the parts of a swoop. Each swoop
 * crosses to the other side, dips and levels out, then calls on_swoop, through which the subclass
 * must arm the next one.
 */
#include "enemies/flyers/flyers.h"

#include "art/enemies/floss.h"
#include "art/enemies/pizza.h"
#include "baked/sounds.h"
#include "enemies/shots/floss_bomb.h"

namespace sorvane {
namespace {

constexpr double swoop_width = 200;
// The return starts at frame 75, so this dip is over at 72 and level again at 147, just before the
// crossing ends at 150.
constexpr Flyer::Figure dive{.dip = 100, .dip_frames = 72, .across_frames = 150};
constexpr Flyer::Figure arch{.dip = -50, .dip_frames = 60, .across_frames = 120};

} // namespace

void Flyer::run_timers() {
    if (due(swoop_timer)) swoop();
    if (due(level_out_timer)) move_vertically(-figure.dip);
}

// The direction flips as soon as the crossing is set up, so left already tells of the next swoop.
void Flyer::swoop() {
    tween(Property::x, x + toward(left_if(left), swoop_width), {figure.across_frames, Ease::in_out_quad});
    left = !left;
    move_vertically(figure.dip);
    level_out_timer.arm(75);
    on_swoop();
}

void Flyer::move_vertically(double distance) {
    tween(Property::y, y + distance, {figure.dip_frames, Ease::in_out_quad});
}

FlyingPizzaPunk::FlyingPizzaPunk() : Flyer(spr_flying_pizza_punk, dive, Side::right) {}

Floss::Floss() : Flyer(spr_floss, arch, Side::left) {}

void Floss::run_timers() {
    Flyer::run_timers();
    if (due(decide_timer)) decide();
    if (due(drop_timer)) drop_bomb();
    if (due(recover_timer)) show(spr_floss);
}

// A drop takes 60 frames to release and 18 to recover, and the next swoop is due after the same
// 78.
void Floss::decide() {
    if (play_random().one_in(4)) return swoop_in(12);
    show(spr_floss_drop_bomb);
    drop_timer.arm(60);
    swoop_in(78);
}

void Floss::drop_bomb() {
    create<FlossBomb>(position() + Vec2{23, 17}, depth + 1);
    show(spr_floss_surprised);
    play_on_screen(snd_bomb_drop);
    recover_timer.arm(18);
}

} // namespace sorvane
