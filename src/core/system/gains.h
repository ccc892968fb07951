#pragma once

#include "platform/audio/sound.h"

namespace sorvane {

class Audio;
struct SavedValues;

void set_gain_of_every(SoundKind kind, double gain, Audio& audio);

// Themes and ambiences play on while they are switched off, unheard.
void apply_sound_settings(const SavedValues& settings, Audio& audio);

} // namespace sorvane
