#pragma once

#include "menus/dialog/speakers.h"
#include "platform/audio/sound.h"

namespace sorvane {

// Turns typed characters into blips: one on a vowel, high at the start of a sentence and now and then after.
class Voice {
public:
    void start_turn();
    // For the character under the cursor, on every tick.
    void follow(char letter);
    // True for the character after a blip, which is passed over.
    bool takes_breath(char letter);
    // Null for a character that makes no sound.
    const Sound* say(char letter, VoiceSet voice);

private:
    bool goes_high();

    bool sentence_start_ = true;
    bool skip_speech_ = false;
    bool voice_off_ = false;
    int sentence_pitch_ = 0;
    int pitch_jump_count_ = 0;
};

// It is never drawn, and ends the blips of its turn with a noise of its own.
inline constexpr char rude_mark = '#';

} // namespace sorvane
