#pragma once

#include "baked/sounds.h"
#include "core/effects/explosion.h"

namespace sorvane {

inline void boom(const Actor& charge) {
    charge.play(snd_explode);
    charge.shake_camera(0.8);
    charge.rumble_from_side(SidedRumble::explode);
}

// The end of a torpedo, a mine or a barrel.
inline void blow_up(Actor& charge) {
    boom(charge);
    charge.create<Explosion>(charge.position() + charge.sprite_size() / 2 - Explosion::half_size,
                             charge.depth);
    charge.remove();
}

} // namespace sorvane
