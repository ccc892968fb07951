/*
 * Leaves a bouncy wreck and a thrown rider behind after the fight. Boss7Dead creates the foreman
 * above its base; a hero who bounces on it sets off a mustard ball from the nozzle and kicks the
 * foreman up again once he is lying. Boss7Gibs takes its creation height as a private floor, so
 * its bounces need no solid ground beneath.
 */
#include "bosses/older/boss7/spent_bottle.h"

#include "art/bosses/older/boss7.h"
#include "art/core/effects.h"
#include "baked/sounds.h"
#include "bosses/landing.h"
#include "enemies/shots/mustard_ball.h"

namespace sorvane {
namespace {

constexpr SpritePair spent{spr_boss7_dead_left, spr_boss7_dead_right};
constexpr double saddle_height = 55;
// From the picture's corner.
constexpr Vec2 left_nozzle{6, 76};
constexpr Vec2 right_nozzle{90, 76};

constexpr double thrown_speed = units(70);
constexpr double tumble_frames = 90;
constexpr double jog_speed = units(20);

} // namespace

Boss7Dead::Boss7Dead(Side way) : Actor(spent[way]), facing(way) {}

void Boss7Dead::on_create() {
    create<Boss7Gibs>({x, y - saddle_height}, depth + 1);
    rumble_from_side(SidedRumble::big_thud);
    thud(*this, 0.8);
    slump(*this);
    settle_timer.arm(settling_frames);
}

void Boss7Dead::run_timers() {
    if (due(settle_timer)) thud(*this, settling_shake);
    squash.run(*this);
}

void Boss7Dead::step() {
    // The origin is at the base, while the nozzle offsets start at the picture's top left, hence
    // the conversion.
    const Vec2 corner = centre() - sprite_size() / 2;
    if (!squash.bounce_falling_hero(*this, snd_squirt)) return;
    create<MustardBall>(corner + (facing == Side::left ? left_nozzle : right_nozzle), depth + 1, facing);
    for (Boss7Gibs& foreman : all<Boss7Gibs>()) foreman.bounce_foreman();
}

Boss7Gibs::Boss7Gibs() : Actor(spr_boss7_gibs) {}

void Boss7Gibs::on_create() {
    start_y = y;
    vspeed = -thrown_speed;
    tumble_timer.arm(tumble_frames);
}

void Boss7Gibs::step() {
    if (y < start_y) fall();
    angle += spin;
    // Resting exactly on start_y neither falls nor lands, so a foreman who lies still stays put. A
    // y past the line, say 304 against 300, is snapped back and counts as a landing.
    if (y <= start_y) return;

    y = start_y;
    // A later kick finds this timer spent, so he lies down again at the first landing.
    if (!tumble_timer.armed()) return lie_still();
    play(snd_bounce);
    vspeed = -units(play_random().integer(50, 64)); // his last landing shakes the view
}

void Boss7Gibs::lie_still() {
    lying = true;
    vspeed = 0;
    spin = 0;
    angle = 0;
    show(spr_boss7_gibs_dead);
    play(snd_small_thud);
    shake_camera(0.6);
    raise_landing_dust(*this, spr_puff_small);
}

void Boss7Gibs::bounce_foreman() {
    if (!lying) return;
    lying = false;
    show(spr_boss7_gibs_bounce);
    vspeed = -jog_speed;
}

} // namespace sorvane
