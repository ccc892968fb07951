/*
 * The pieces of a moving wall of fire, and a small still fire. Each piece sets up its route first
 * and then adds its own part: the front its sound, the body its size and the smoke its pulse. The
 * front and the smoke keep going with timers that they arm again each time.
 */
#include "movers/hazards/fire.h"

#include "art/movers/fire.h"
#include "baked/sounds.h"
#include "core/hero/tovrik.h"
#include "movers/loudness.h"

namespace sorvane {
namespace {

constexpr double smoke_alpha = 0.8;
constexpr double shrunken_smoke = 0.8;
constexpr double pulse_period = 30;
constexpr Motion pulse_motion{27, Ease::in_out_quad};

} // namespace

FireFront::FireFront(FireWall wall)
    : FirePiece(wall, {"big_fire", spr_big_fire}, {"side_fire", spr_side_fire}) {}

void FireFront::on_create() {
    OnPath::on_create();
    loop(snd_fire);
    loudness_timer.arm(loudness_period);
}

void FireFront::run_timers() {
    OnPath::run_timers();
    if (due(loudness_timer)) crackle();
}

void FireFront::crackle() {
    loudness_timer.arm(loudness_period);
    if (const Tovrik* tovrik = hero()) set_gain(snd_fire, loudness_by_distance(box(), tovrik->box()));
    // His first jump stops every sound, and the fire should still be heard coming.
    if (hero_in_play()) loop(snd_fire);
}

FireBody::FireBody(FireWall wall)
    : FirePiece(wall, {"big_fire_bottom", spr_big_fire_bottom}, {"side_fire_left", spr_side_fire_left}) {}

void FireBody::on_create() {
    OnPath::on_create();
    // One tile more than the view. A big fire's body keeps its sprite's width and takes this
    // height; a side fire's keeps its sprite's height and takes this width.
    const Vec2 past_view = view_size() + Vec2{tile_size, tile_size};
    stretch_to(big ? Vec2{static_cast<double>(spr_big_fire.width), past_view.y}
                   : Vec2{past_view.x, static_cast<double>(spr_side_fire.height)});
}

FireSmoke::FireSmoke(FireWall wall)
    : FirePiece(wall, {"big_fire_smoke", spr_big_fire_smoke}, {"side_fire_smoke", spr_side_fire_smoke}) {}

void FireSmoke::on_create() {
    OnPath::on_create();
    alpha = smoke_alpha;
    pulse_timer.arm(pulse_period);
}

void FireSmoke::run_timers() {
    OnPath::run_timers();
    if (due(pulse_timer)) pulse();
}

void FireSmoke::pulse() {
    // A big fire pulses in height and a side fire in width, which is the way each one travels. It
    // goes from 1 to 0.8, then back to 1 on the next pulse. The motion takes 27 of the 30 between
    // pulses, so each one ends before the next begins.
    tween(big ? Property::yscale : Property::xscale, in ? shrunken_smoke : 1, pulse_motion);
    in = !in;
    pulse_timer.arm(pulse_period);
}

Fire::Fire() : Hazard(spr_fire) {}

void Fire::on_create() {
    if (!game().hard_mode) remove();
}

} // namespace sorvane
