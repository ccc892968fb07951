/*
 * Reacts to boulders by contact: one marker halts them, one removes them, and one splashes when
 * contact begins. The stones look for no boulder themselves; a caller gives `hop_up` a distance,
 * and `step` brings them back to their starting height.
 */
#include "mechanics/boulders/boulder_markers.h"

#include <algorithm>

#include "art/core/effects.h"
#include "art/mechanics/boulders.h"
#include "baked/sounds.h"
#include "mechanics/boulders/boulder.h"
#include "mechanics/dust.h"

namespace sorvane {

BoulderStop::BoulderStop() : Actor(spr_boulder_marker) {
    visible = false;
}

void BoulderStop::contacts() {
    const double stop_x = centre().x;
    for_each_touching<Boulder>([&](Boulder& boulder) {
        // With `left` and a line at 200, a boulder at 198 rolls on and one at 201 is halted.
        if (left ? boulder.x >= stop_x : boulder.x <= stop_x) boulder.halt_at(stop_x);
    });
}

void BoulderKill::contacts() {
    for_each_touching<Boulder>([](Boulder& boulder) { boulder.remove(); });
}

void BoulderSplash::contacts() {
    const bool boulder_check = touching<Boulder>() != nullptr;
    if (boulder_check && !on_boulder && on_screen()) {
        play(snd_splash);
        raise_dust(*this, spr_puff_muck, y);
    }
    on_boulder = boulder_check;
}

BounceStones::BounceStones() : Actor(spr_bounce_stones) {}

void BounceStones::hop_up(double distance) {
    if (hopping || distance <= 0) return;
    hopping = true;
    // At distance 100 this gives 22; from 280 on it stays at 4.
    vspeed = -units(std::max(4.0, 32 - distance / 10));
}

void BounceStones::step() {
    if (y < start_y) vspeed += units(1);
    if (y <= start_y) return;
    y = start_y;
    vspeed = 0;
    hopping = false;
}

} // namespace sorvane
