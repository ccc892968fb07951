#pragma once

#include "core/actor.h"

namespace sorvane {

// The noise, shake and dust of a mover that has come to a stop going this way (a unit vector on an axis).
void thud(Actor& mover, Vec2 direction);

} // namespace sorvane
