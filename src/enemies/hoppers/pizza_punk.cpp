/*
 * Repeats a crouch, a stretch and a high leap, with dust or water on landing. Timers lead from the
 * crouch to the leap, and step finds the landing, which arms the next crouch.
 */
#include "enemies/hoppers/pizza_punk.h"

#include "art/core/effects.h"
#include "art/enemies/pizza.h"
#include "baked/sounds.h"
#include "core/effects/puff.h"
#include "enemies/splash.h"

namespace sorvane {

PizzaPunk::PizzaPunk() : Hopper(spr_pizza_idle) {}

void PizzaPunk::tunables(Tunables& list) {
    list.add("straight_up", straight_up);
    list.add("splash", splash);
}

void PizzaPunk::on_create() {
    Hopper::on_create();
    crouch_timer.arm(seconds(1));
}

void PizzaPunk::run_timers() {
    if (due(crouch_timer)) crouch();
    if (due(stretch_timer)) replay(spr_pizza_jump);
    // The sideways speed is stride as it stands, so a leap that is not straight up goes right.
    if (due(leap_timer)) set_velocity({straight_up ? 0 : stride, -units(80)});
}

void PizzaPunk::step() {
    if (solid(bbox_left(), bbox_bottom())) ground_check = true;
    if (!on_ground) fall();
    // Reaching the starting height counts as landing even where the probe above found no floor.
    rest_on_row();
    if (lands()) land();
    if (!shows(spr_pizza_idle)) hold_last_frame();
}

void PizzaPunk::crouch() {
    replay(spr_pizza_crouch);
    // The jump picture starts 3.6 frames before the leap itself.
    stretch_timer.arm(20.4);
    leap_timer.arm(24);
}

void PizzaPunk::land() {
    replay(spr_pizza_idle);
    crouch_timer.arm(game().hard_mode ? 6 : 30);
    // The next crouch is armed by now, so out of sight it keeps hopping without sound or rumble.
    if (!on_screen()) return;
    rumble_from_side(SidedRumble::small_thud);
    if (splash) {
        kick_up_water();
    } else {
        kick_up_dust();
    }
}

void PizzaPunk::kick_up_dust() {
    play(snd_thud);
    const Vec2 feet{centre().x, y + sprite_height()};
    for (const double sideways : {-16, 16})
        puff(spr_puff_small, feet - Puff::half_size, {sideways, -16}, depth - 1);
}

void PizzaPunk::kick_up_water() {
    play(snd_splash);
    splash_across(*this, spr_puff, centre().y);
}

} // namespace sorvane
