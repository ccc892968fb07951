/*
 * Sets the gain of all sounds of one kind, and uses that to apply the player's music and sound
 * switches.
 */
#include "core/system/gains.h"

#include "baked/sounds.h"
#include "core/game_state.h"
#include "platform/audio/audio.h"

namespace sorvane {

void set_gain_of_every(SoundKind kind, double gain, Audio& audio) {
    for (const Sound* sound : all_sounds()) {
        if (sound->kind == kind) audio.set_gain(*sound, gain);
    }
}

void apply_sound_settings(const SavedValues& settings, Audio& audio) {
    // Music governs the themes and sound the ambiences; other kinds are untouched.
    set_gain_of_every(SoundKind::theme, settings.music_disabled ? 0 : 1, audio);
    set_gain_of_every(SoundKind::ambience, settings.sound_disabled ? 0 : 1, audio);
}

} // namespace sorvane
