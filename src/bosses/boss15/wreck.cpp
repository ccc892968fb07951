/*
 * Makes one volley of explosion and smoke at random places about a wreck; each blast removes
 * itself once its animation has played, so the caller has nothing to clear away.
 */
#include "bosses/boss15/wreck.h"

#include "art/core/effects.h"
#include "baked/sounds.h"
#include "bosses/smoke.h"
#include "core/effects/explosion.h"
#include "core/effects/puff.h"

namespace sorvane {

Boss15DeadExplosion::Boss15DeadExplosion() : Actor(spr_explosion) {}

void Boss15DeadExplosion::step() {
    if (on_last_frame()) remove();
}

void burn_wreck(Actor& wreck) {
    constexpr Vec2 spread{64, 64};
    constexpr int clouds = 3;
    // A smaller depth is drawn nearer the viewer.
    const int in_front = wreck.depth - 1;
    wreck.create<Boss15DeadExplosion>(scatter(wreck, wreck.centre() - Explosion::half_size, spread),
                                      in_front);
    wreck.play(snd_explode);
    raise_puffs(wreck, spr_puff_smoke2, clouds, wreck.centre() - Puff::half_size, spread, in_front);
}

} // namespace sorvane
