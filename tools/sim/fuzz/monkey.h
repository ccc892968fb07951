#pragma once

#include "platform/world/random.h"
#include "sim/inputs.h"

namespace sorvane::sim {

// Random play: runs and jumps, and now and then a visit to the pause menu, which may restart or leave.
Inputs random_inputs(Random& random, int frames);

} // namespace sorvane::sim
