#pragma once

#include "core/actor.h"

namespace sorvane {

// Moves the map's background layers against its camera.
void scroll_map_scenery(Actor& map);

// Sets snow or leaves falling on the maps that have them.
void start_map_flurries(Actor& map);

} // namespace sorvane
