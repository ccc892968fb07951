/*
 * Turns the popping of a rising balloon into an explosion: the hero's touch or a ceiling starts
 * the pop, and pop() ends it with a blast.
 */
#include "bosses/boss15/mine.h"

#include "art/bosses/boss15.h"
#include "bosses/blast.h"
#include "core/hero/tovrik.h"

namespace sorvane {
namespace {

constexpr Floater::Looks mine_looks{spr_boss15_mine, spr_boss15_mine};

} // namespace

Boss15Mine::Boss15Mine() : Riser(mine_looks) {}

void Boss15Mine::step() {
    Riser::step();
    if (blocked_above() && light_fuse()) play_on_screen(snd_balloon_pop);
}

void Boss15Mine::contacts() {
    if (touching<Tovrik>()) light_fuse();
}

bool Boss15Mine::light_fuse() {
    // A lit mine stops rising.
    vspeed = 0;
    return start_popping();
}

void Boss15Mine::pop() {
    blow_up(*this);
}

} // namespace sorvane
