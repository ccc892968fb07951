/*
 * The mouse strolls like any stroller until the hero comes within the scare distance, then takes a
 * fixed speed away from him. It never clears `scared`, so it flees once and keeps running. The
 * picture is chosen afresh in each step, which is why mutate only has to set a flag.
 */
#include "enemies/animals/mouse.h"

#include "art/core/effects.h"
#include "art/enemies/mouse.h"
#include "baked/sounds.h"
#include "core/hero/tovrik.h"
#include "enemies/senses.h"
#include "mechanics/dust.h"
#include "mechanics/traps/fixed_hazard.h"

namespace sorvane {
namespace {

struct Coat {
    SpritePair stand;
    SpritePair walk;
};

constexpr Coat plain{{spr_mouse_left, spr_mouse_right}, {spr_mouse_walk_left, spr_mouse_walk_right}};
constexpr Coat mutated{{spr_xmouse_left, spr_xmouse_right}, {spr_xmouse_walk_left, spr_xmouse_walk_right}};

} // namespace

Mouse::Mouse() : Stroller(plain.stand.left, 78) {}

void Mouse::on_create() {
    Stroller::on_create();
    facing = left_if(looks_random().one_in(2));
    if (in_room("MapSewer")) no_fear = true;
    show_pose();
}

void Mouse::step() {
    if (!scared && !no_fear && gap_to_hero(*this) < scare_distance) flee();
    show_pose();
    Stroller::step();
}

void Mouse::contacts() {
    if (!splash && (touching<HurtArea>() || touching<WaterSurface>())) {
        splash = true;
        play(snd_splash);
        splash_under(*this, spr_puff_slime);
    }
    Stroller::contacts();
}

void Mouse::show_pose() {
    const Coat& coat = mutant ? mutated : plain;
    // `scared` counts too, because the halt timer of a stroll that was cut short still clears
    // `moving` while the mouse runs.
    show((moving || scared ? coat.walk : coat.stand)[facing]);
}

void Mouse::flee() {
    scared = true;
    play(snd_mouse);
    facing = left_if(hero()->x > x);
    // A stroll still under way would go on moving x and work against the new speed.
    stop_tween(Property::x);
    hspeed = toward(facing, 2.61);
}

} // namespace sorvane
