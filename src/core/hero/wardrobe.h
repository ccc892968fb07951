#pragma once

#include "core/side.h"

namespace sorvane {

// The hero's picture for each of his poses. Possum mode has a set of its own.
struct Wardrobe {
    SpritePair s_idle;
    SpritePair s_walk;
    SpritePair s_jump;
    SpritePair s_flip;
    SpritePair s_fall;
    SpritePair s_ground; // the squash of a hard landing
    SpritePair s_climb;
    SpritePair s_climb_idle;
    SpritePair s_riding;
    const Sprite& s_ride; // on the burger villain
    const Sprite& s_under_ground;
    const Sprite& s_emerge;
    const Sprite& s_dead;
    const Sprite& s_ride_dead;
    const Sprite& s_spin;
    const Sprite& s_struggle;

    // Every other pose stops on its last frame.
    bool loops(const Sprite* sprite) const;

    static const Wardrobe& of(bool possum_mode);
};

} // namespace sorvane
