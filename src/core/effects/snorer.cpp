/*
 * Both overloads share one flag, flipped before it is tested, so the first letter comes with a
 * snore and the second without.
 */
#include "core/effects/snorer.h"

#include "baked/sounds.h"

namespace sorvane {

void Snorer::breathe_out(Actor& sleeper, Vec2 letter_at) {
    constexpr int letter_depth = -4;
    sleeper.create_named("snooze_z", letter_at, letter_depth);
    snore_ = !snore_;
    if (snore_) sleeper.play_on_screen(snd_snore);
}

void Snorer::breathe_out(Actor& sleeper) {
    breathe_out(sleeper, {sleeper.x + sleeper.sprite_width() / 2 - 24, 1.0 * sleeper.bbox_top()});
}

} // namespace sorvane
