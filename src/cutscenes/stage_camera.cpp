/*
 * Works the view corner out afresh from the camera's position at each aim, so that jolts do not
 * add up.
 */
#include "cutscenes/stage_camera.h"

namespace sorvane {

void StageCamera::aim() {
    set_view_corner(position() + next_jolt(looks_random()) - view_size() / 2);
}

} // namespace sorvane
