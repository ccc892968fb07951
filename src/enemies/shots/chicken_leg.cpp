/*
 * Throws a leg in an arc and ends it at the first obstacle. Each step probes the coming place
 * before falling, and returns at once after a burst because the shot has then been removed.
 */
#include "enemies/shots/chicken_leg.h"

#include "art/enemies/bucket.h"
#include "enemies/senses.h"

namespace sorvane {

ChickenLeg::ChickenLeg(Side way)
    : ChickenLeg(SpritePair{spr_chicken_leg_left, spr_chicken_leg_right}[way],
                 {toward(way, units(12)), -units(50)}) {}

void ChickenLeg::step() {
    if (floor_probe() || wall_above_or_below() || terrain_ahead() || wall_ahead()) return burst();
    // The throw starts at units(12) across, but the first step without a burst cuts that to
    // units(8), keeping the direction.
    hspeed = toward(heading_side(*this), units(8));
    fall();
}

} // namespace sorvane
