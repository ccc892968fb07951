/*
 * Slows and holds the hero in quicksand. touch_quicksand() raises a flag that track_quicksand()
 * uses up, so he stays in only while the touch is renewed.
 */
#include "core/hero/tovrik.h"

#include "art/core/effects.h"

namespace sorvane {

void Tovrik::touch_quicksand() {
    const Quicksand* area = sand.immune_left == 0 ? touching<Quicksand>() : nullptr;
    if (!area) return;
    sand.check = true;
    sand.surface_y = area->y;
}

void Tovrik::sink() {
    if (sand.inside && !dead) vspeed = units(3);
}

void Tovrik::track_quicksand() {
    const bool was_inside = sand.inside;
    sand.inside = sand.check && (was_inside || sand.immune_left == 0);
    sand.check = false;

    if (was_inside || sand.inside) hspeed = 0;
    if (was_inside && !sand.inside) can_double_jump = true;
    if (vspeed > 0) sand.immune_left = 0;
}

void Tovrik::jump_out_of_quicksand() {
    puff_spread(spr_puff_dirt, {x - 8, sand.surface_y - 8});
    sand.inside = false;
    // Keeps the sand he is leaving from catching him on the way up; falling ends the immunity.
    sand.immune_left = 2;
}

} // namespace sorvane
