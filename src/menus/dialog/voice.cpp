/*
 * Chooses the sound for a typed character. follow keeps the sentence pitch up to date on each tick
 * that has a letter, while takes_breath and then say run for revealed characters and share the
 * skip flag.
 */
#include "menus/dialog/voice.h"

#include <cctype>
#include <string>
#include <utility>

#include "baked/sounds.h"

namespace sorvane {
namespace {

constexpr std::string_view vowels = "aeiouy";
constexpr std::string_view sentence_ends = ".!?";
constexpr std::string_view voice_names[] = {"tovrik", "baby", "roravu", "boss", "dolphin"}; // by VoiceSet
constexpr int opening_pitch = 6; // falls with every tick spent on a space
constexpr int blips_between_jumps = 4;

const Sound* blip(VoiceSet voice, char vowel, bool high) {
    const std::string speaker(voice_names[static_cast<std::size_t>(voice)]);
    // The y borrows the sound of e, so a high y from a baby looks up "snd_baby_voice_e_high".
    return find_sound("snd_" + speaker + "_voice_" + (vowel == 'y' ? 'e' : vowel) + (high ? "_high" : ""));
}

} // namespace

void Voice::start_turn() {
    sentence_start_ = true;
    voice_off_ = false;
}

void Voice::follow(char letter) {
    if (std::exchange(sentence_start_, false) || sentence_ends.find(letter) != std::string_view::npos) {
        // Six ticks on spaces use this up. A space normally lasts two ticks, so about three words
        // sound high, or six with confirm held.
        sentence_pitch_ = opening_pitch;
    }
    if (letter == ' ' && sentence_pitch_ > 0) --sentence_pitch_;
}

bool Voice::takes_breath(char letter) {
    // The mark is tested first, so it is never skipped and leaves the flag as it was.
    return letter != rude_mark && std::exchange(skip_speech_, false);
}

const Sound* Voice::say(char letter, VoiceSet voice) {
    if (letter == rude_mark) {
        skip_speech_ = true;
        voice_off_ = true;
        return &snd_fart;
    }
    const auto vowel = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (vowels.find(vowel) == std::string_view::npos) return nullptr;
    skip_speech_ = true;
    return voice_off_ ? nullptr : blip(voice, vowel, goes_high());
}

bool Voice::goes_high() {
    if (sentence_pitch_ > 0) return true;
    // The count runs 1, 2, 3, 4, 0, which makes each fifth blip high. It carries over between
    // turns.
    pitch_jump_count_ = (pitch_jump_count_ + 1) % (blips_between_jumps + 1);
    return pitch_jump_count_ == 0;
}

} // namespace sorvane
