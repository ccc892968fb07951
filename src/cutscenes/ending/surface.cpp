/*
 * Brings Tovrik and the children up out of the water through one shared routine for the rise, the
 * splash and the spray. Tovrik rises as soon as he is told to, while a child does so when its
 * pop_timer runs out. Tovrik's look upward comes later, on a timer of its own, and that arms the
 * one that ends his surprise.
 */
#include "cutscenes/ending/surface.h"

#include "art/core/effects.h"
#include "art/core/hero.h"
#include "art/cutscenes/tovrik.h"
#include "art/enemies/baby.h"
#include "baked/sounds.h"
#include "enemies/family/child_looks.h"

namespace sorvane {
namespace {

void break_surface(Actor& swimmer, double rise) {
    swimmer.tween(Property::y, swimmer.y - rise, {18, Ease::out_bounce});
    swimmer.play(snd_splash);

    const auto* water = swimmer.first<EndingWater>();
    // The spray needs the water's height, so without water there is only the rise and the sound.
    if (!water) return;
    const auto spray = [&](double from_x, double sideways) {
        swimmer.puff(spr_puff_small, {from_x - 8, water->y + 4}, {sideways, -32});
    };
    // One puff goes straight up from the middle, and one leans outward from each side.
    spray(swimmer.x, 0);
    spray(swimmer.bbox_left(), -32);
    spray(swimmer.bbox_right(), 32);
}

} // namespace

EndingExitTovrik::EndingExitTovrik() : Actor(spr_tovrik_idle_right) {}

void EndingExitTovrik::run_timers() {
    if (due(calm_timer)) surprise.hide(*this);
    if (due(look_timer)) {
        surprise.startle(*this);
        show(spr_tovrik_look_up);
        calm_timer.arm(60);
    }
}

void EndingExitTovrik::pop_out_of_water() {
    break_surface(*this, 56);
}

EndingExitBaby::EndingExitBaby() : Actor(spr_baby1_left) {}

void EndingExitBaby::tunables(Tunables& list) {
    list.add("type", type);
    list.add("left", left);
    list.add("delay", delay);
}

void EndingExitBaby::on_create() {
    show(child_poses(type).stand[left_if(left)]);
}

void EndingExitBaby::run_timers() {
    if (due(pop_timer)) break_surface(*this, 50);
}

} // namespace sorvane
