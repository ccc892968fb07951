#pragma once

#include "core/actor.h"

namespace sorvane {

// Shows a swimmer upright and head first along its way. One at rest stays as it was.
void face_heading(Actor& swimmer, const SpritePair& poses);

// Water slows a swimmer between its darts, and its stroke plays out once.
void glide(Actor& swimmer, const SpritePair& poses);

// Sends a swimmer that has all but stopped off in any direction.
void dart(Actor& swimmer, double speed, Random& chance);

// Turn a swimmer back at the terrain. The offsets move the probed rows down from its box's coming place.
void rebound_vertically(Actor& swimmer, int floor_offset = 1, int ceiling_offset = 1);
void rebound_sideways(Actor& swimmer);

// Last in a step. Two rebounds can cancel out in a corner, and would let a swimmer sink into the terrain.
void keep_out_of_terrain(Actor& swimmer);

} // namespace sorvane
