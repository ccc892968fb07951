/*
 * Publishes the steady corner first, then gives the world a jolted one.
 */
#include "menus/map/overworld_camera.h"

namespace sorvane {

void OverworldCamera::step() {
    set_view_corner(position() - view_size() / 2);
    world().set_view_corner(view_corner() + next_jolt(looks_random()));
}

} // namespace sorvane
