/*
 * Moves a picture of the hero through a scene: Carrier creates the rider as an ornament, and each
 * end_step() puts him back in the place that the subclass's seat() works out from the rider's
 * size.
 */
#include "cutscenes/actors/carriers.h"

#include "art/core/hero.h"
#include "art/cutscenes/carriers.h"
#include "art/enemies/roravu.h"
#include "baked/sounds.h"

namespace sorvane {
namespace {

constexpr PlainKind cutscene_roravu_tovrik{"cutscene_roravu_tovrik", spr_tovrik_ride_right};
constexpr PlainKind cutscene_hook_tovrik{"cutscene_hook_tovrik", spr_tovrik_climb_right_idle};
constexpr PlainKind cutscene_bubble_tovrik{"cutscene_bubble_tovrik", spr_cutscene_bubble_tovrik};

constexpr double ground_line = 546;
constexpr double jump_speed = units(79);
constexpr Vec2 squashed{1.2, 0.8};
constexpr Motion squash{6, Ease::in_out_quad};

} // namespace

void Carrier::on_create() {
    dad = create<Ornament>(position(), depth + rider_depth, *rider_kind);
}

void Carrier::end_step() {
    if (Ornament* rider = get(dad)) rider->place_at(seat(rider->sprite_size()));
}

CutsceneRoravu::CutsceneRoravu() : Carrier(spr_roravu_right, cutscene_roravu_tovrik, 1) {}

void CutsceneRoravu::run_timers() {
    if (due(squash_timer)) scale(squashed, {1, 1}, {18, Ease::out_bounce});
}

void CutsceneRoravu::step() {
    if (y <= ground_line) return fall(acceleration(1.7));
    // The first frames of a spring may still be below the line; without this she would be launched
    // again in them.
    if (squash_timer.armed()) return;
    vspeed = -jump_speed;
    scale({1, 1}, squashed, squash);
    squash_timer.arm(squash.frames);
    play(snd_bounce);
}

CutsceneHook::CutsceneHook() : Carrier(spr_cutscene_hook, cutscene_hook_tovrik, -1) {}

Vec2 CutsceneHook::seat(Vec2 rider_size) const {
    const double reach = rider_size.x / 2;
    // Half the rider's width serves for both axes: one 32 wide is put at x + 14 and 10 below y +
    // sprite_height().
    return {x - 2 + reach, y + sprite_height() - 6 + reach};
}

CutsceneBubble::CutsceneBubble() : Carrier(spr_cutscene_bubble, cutscene_bubble_tovrik, 0) {}

void CutsceneBubble::on_create() {
    // The base creates the rider; without this call the bubble would be empty.
    Carrier::on_create();
    sway.start_in();
}

} // namespace sorvane
