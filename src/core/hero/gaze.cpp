/*
 * Eases the camera's vertical offsets a step each frame.
 */
#include "core/hero/gaze.h"

#include "core/hero/feel.h"

namespace sorvane {

void Gaze::follow(double vspeed) {
    constexpr int patience = 128;
    constexpr int furthest = 64;

    const bool fast = magnitude(vspeed) > feel::gravity_speed / 2 - tolerance;
    // Fast motion must last 128 frames from rest before the view shifts; one slow frame resets the
    // count, and a full shift of 64 is undone in 16 frames.
    lookahead_threshold = fast ? approach(lookahead_threshold, sign(vspeed) * patience, 1) : 0;
    const bool long_enough = magnitude(lookahead_threshold) >= patience;
    lookahead = long_enough ? approach(lookahead, sign(vspeed) * furthest, 1) : approach(lookahead, 0, 4);
    riding_look_offset = approach(riding_look_offset, riding_look_target, 1);
}

} // namespace sorvane
