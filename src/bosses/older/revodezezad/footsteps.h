#pragma once

#include "baked/sounds.h"
#include "core/actor.h"

namespace sorvane {

// The villain's tread: one thud for each half of a walk of twelve frames.
class Footsteps {
public:
    // Every frame that he walks within earshot.
    void sound(const Actor& walker) {
        constexpr int frames_per_beat = 3;
        const int beat = walker.image_frame() / frames_per_beat;
        const bool foot_down = beat % 2 == 0;
        if (foot_down && !step_played && !walker.game().sound_disabled) {
            const Sound& thud = beat == 0 ? snd_big_step_1 : snd_big_step_2;
            walker.set_gain(thud, 1);
            walker.play(thud);
            walker.rumble(Rumble::small_thud);
        }
        step_played = foot_down;
    }

private:
    bool step_played = false;
};

} // namespace sorvane
