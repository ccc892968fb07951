#pragma once

#include <utility>

#include "baked/sounds.h"
#include "core/actor.h"

namespace sorvane {

// The villain's tread: one thud for each half of a walk of twelve frames.
class Footsteps {
public:
    // Every frame that he walks within earshot.
    void sound(const Actor& walker) {
        const Sound* thud = footfall(walker);
        if (!thud || walker.game().sound_disabled) return;
        walker.set_gain(*thud, 1);
        walker.play(*thud);
        walker.rumble(Rumble::small_thud);
    }

    // The thud of the foot that has just come down, if one has.
    const Sound* footfall(const Actor& walker) {
        constexpr int frames_per_beat = 3;
        const int beat = walker.image_frame() / frames_per_beat;
        const bool foot_down = beat % 2 == 0;
        if (std::exchange(step_played, foot_down) || !foot_down) return nullptr;
        return beat == 0 ? &snd_big_step_1 : &snd_big_step_2;
    }

private:
    bool step_played = false;
};

} // namespace sorvane
