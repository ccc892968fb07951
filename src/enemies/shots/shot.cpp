/*
 * Gives enemy shots their common probes and ending. Subclasses call the probes in their own step
 * and then burst, which they may override.
 */
#include "enemies/shots/shot.h"

#include "baked/sounds.h"
#include "enemies/senses.h"

namespace sorvane {

void Shot::end_step() {
    // This removes the shot directly instead of through burst, so a stray one leaves no puff or
    // sound.
    if (far_outside_room()) remove();
}

bool Shot::terrain_ahead() const {
    return side_probe(*this, heading_side(*this));
}

bool Shot::wall_ahead() const {
    return meets_at<Wall>(next_across(*this), Wall::closed) != nullptr;
}

bool Shot::wall_above_or_below() const {
    // The sign of vspeed decides whether this looks up or down, so one probe serves both.
    return meets_at<Wall>(next_up_or_down(*this), Wall::closed) != nullptr;
}

void Shot::burst() {
    puff_burst(centre());
    play_on_screen(snd_splat);
    remove();
}

} // namespace sorvane
