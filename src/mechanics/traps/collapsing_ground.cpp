/*
 * The ground waits for the hero to stand on it, shakes, turns white and then removes itself in a
 * burst of dirt.
 */
#include "mechanics/traps/collapsing_ground.h"

#include "art/core/effects.h"
#include "art/mechanics/traps.h"
#include "baked/sounds.h"
#include "core/hero/tovrik.h"

namespace sorvane {
namespace {

constexpr double shaking_frames = 42;
constexpr double white_frames = 6;

} // namespace

CollapsingGround::CollapsingGround() : Wall(spr_collapsing_ground) {}

void CollapsingGround::run_timers() {
    if (due(whiten_timer)) flash_white = true;
    if (due(crumble_timer)) crumble();
}

void CollapsingGround::step() {
    // Looking two pixels higher finds a hero who rests on top without overlapping. `trembling`
    // also keeps the countdown from starting twice.
    if (!trembling && meets_at<Tovrik>({x, y - 2}) && hero_in_play()) start_shaking();
}

void CollapsingGround::start_shaking() {
    trembling = true;
    play(snd_break);
    rumble(Rumble::crumble);
    whiten_timer.arm(shaking_frames);
    // Both timers count from now: white at 42, gone at 48.
    crumble_timer.arm(shaking_frames + white_frames);
}

void CollapsingGround::crumble() {
    play(snd_crumble);
    puff_burst(spr_puff_dirt, centre(), 32);
    remove();
}

} // namespace sorvane
