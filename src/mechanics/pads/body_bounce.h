#pragma once

#include "core/hero/tovrik.h"

namespace sorvane {

// The hero has met a soft body. It throws him up, or holds him still while it is `springing` from the last
// bounce. True if he was thrown.
inline bool bounce_off_body(Tovrik& hero, bool springing, const Sound& sound) {
    hero.vspeed = 0;
    if (springing) return false;

    hero.vspeed = -units(72);
    hero.springing = true;
    hero.can_double_jump = true;
    hero.play(sound);
    hero.rumble(Rumble::spring);
    return true;
}

} // namespace sorvane
