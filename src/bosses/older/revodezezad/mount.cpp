/*
 * Gives the mount its idle and walking pictures, and sounds its tread only while it walks to the
 * right of the view's left edge.
 */
#include "bosses/older/revodezezad/mount.h"

#include "art/bosses/older/reformed.h"
#include "core/hero/tovrik.h"

namespace sorvane {

Revodezezad::Revodezezad() : Steed(spr_revodezezad_idle) {}

void Revodezezad::step() {
    if (shows(spr_revodezezad_right) && x > view_corner().x) footsteps.sound(*this);
}

void Revodezezad::seat(Tovrik& rider) {
    show(spr_revodezezad_right);
    rider.sit_on(*this, rider.poses().s_ride);
}

} // namespace sorvane
