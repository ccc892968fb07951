#pragma once

#include "platform/services/system.h"
#include "platform/world/random.h"
#include "sim/inputs.h"

namespace sorvane::sim {

// Random play: runs and jumps, and now and then a visit to the pause menu, which may restart or leave.
// It uses what that machine's players would: keys and a mouse, fingers, or a pad that may be lost.
Inputs random_inputs(Random& random, int frames, OperatingSystem platform);

} // namespace sorvane::sim
