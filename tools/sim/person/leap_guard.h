#pragma once

#include "platform/world/world.h"
#include "sim/person/sightlines.h"
#include "sim/solver/move.h"

namespace sorvane::sim {

// Plays a move, and says whether it ends a leap over a hazard where the view did not show as he took off.
bool lands_blind(World& world, Move move, LeapWatch& leaps);

} // namespace sorvane::sim
