/*
 * Sets up the small signs shown over characters: a surprise mark placed relative to its owner, and
 * two sizes of drifting letter that are only settings for Wisp.
 */
#include "enemies/marks.h"

#include "art/enemies/faces.h"

namespace sorvane {

Exclamation::Exclamation(Side leaning) : Actor(SpritePair{spr_exclamation_right, spr_exclamation}[leaning]) {}

Exclamation& Exclamation::over(Actor& owner, double height, int at_depth, Side leaning) {
    // The new actor is placed by its corner, so half the picture's width is taken off to centre
    // it. The height is measured up from the owner's y, not from its centre.
    const Vec2 corner{owner.centre().x - spr_exclamation.width / 2.0, owner.y - height};
    return owner.create<Exclamation>(corner, at_depth, leaning);
}

// The lifetime of 54 is under half of the 120 frames given to the motion, so the letter doesn't
// last for the whole rise. The big letter below has 156 for both.
SnoozeZ::SnoozeZ() : Wisp(spr_snooze_z, {.height = 24, .motion{120, Ease::out_back}, .lifetime = 54}) {}

BigSnoozeZ::BigSnoozeZ() : Wisp(spr_big_snooze_z, {.height = 96, .motion{156}, .lifetime = 156}) {}

} // namespace sorvane
