#pragma once

#include "platform/audio/sound.h"

namespace sorvane {

// The loudspeakers; this base is the silent one. Nothing can be read back, so sound never affects play.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void play(const Sound&) {}
    // Does nothing if the sound is looping already.
    virtual void loop(const Sound&) {}
    virtual void stop(const Sound&) {}
    virtual void stop_all() {}
    // From 0 to 1. It applies at once, and outlasts plays, stops and rooms.
    virtual void set_gain(const Sound&, double /*gain*/) {}
};

} // namespace sorvane
