#pragma once

#include "core/actor.h"

// How heavy things come down.
namespace sorvane {

void raise_landing_dust(Actor& body, const Sprite& picture);
// The sound, the shake and the dust.
void thud(Actor& body, double shake);
// The end of a hop, which the hero feels.
void thud_from_hop(Actor& boss);

// A beaten boss's body sinks this far into the place where it has landed, and has settled after that long.
inline constexpr Vec2 slump_distance{0, 12};
inline constexpr double settling_frames = 18.6;
inline constexpr double settling_shake = 1.6;
void slump(Actor& body);

} // namespace sorvane
