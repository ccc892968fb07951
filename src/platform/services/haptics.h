#pragma once

#include "platform/audio/sound.h"

namespace sorvane {

class Haptics {
public:
    virtual ~Haptics() = default;

    // Strengths from 0 to 1. The motors keep them until they are set again.
    virtual void set_motors(int /*pad*/, double /*left*/, double /*right*/) {}

    // PlayStation 5: puts the pad in its haptic mode and opens a vibration output for every slot.
    virtual void set_up_haptic_sounds(int /*pad*/) {}
    virtual void play_haptic_sound(int /*pad*/, const Sound&) {}
};

} // namespace sorvane
