/*
 * Drives the mixer, mostly on SDL's dummy audio driver, and reads the result back from SDL_mixer's
 * own channels. Sounds are told apart there by volume alone, so the first test gives its themes
 * and ambience different gains. What is asked for during a frame is looked for only after
 * end_frame.
 */
#include "baked/sounds.h"
#include "platform/sdl/asset_folder.h"
#include "platform/sdl/mixer.h"

#include <gmock/gmock.h>

namespace sorvane::sdl {
namespace {

using testing::Contains;
using testing::UnorderedElementsAre;

Mixer open_mixer(const char* driver) {
    // The override priority beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    return Mixer(find_asset_folder() / "sounds");
}

std::vector<int> playing_volumes() {
    std::vector<int> volumes;
    for (int channel = 0; channel < Mixer::channel_count; ++channel) {
        // A volume of -1 only asks for the channel's volume.
        if (Mix_Playing(channel) != 0) volumes.push_back(Mix_Volume(channel, -1));
    }
    return volumes;
}

TEST(Mixer, ThemesAndAmbienceStartTogetherAndOutlastAFloodOfEffects) {
    Mixer mixer = open_mixer("dummy");
    mixer.set_gain(snd_hard_theme, 0);
    mixer.set_gain(snd_overworld_theme, 0.25);
    mixer.stop_all();
    mixer.loop(snd_hard_theme);
    mixer.play(snd_overworld_theme);
    mixer.loop(snd_jungle_ambience);
    mixer.loop(snd_sea_ambience);
    mixer.stop(snd_sea_ambience); // before it has begun
    mixer.end_frame();

    mixer.set_gain(snd_jungle_ambience, 0.5);
    mixer.loop(snd_jungle_ambience);
    mixer.end_frame();
    // SDL_mixer's full volume is 128, so gains of 0, 0.25 and 0.5 give 0, 32 and 64. Three entries
    // also show that looping the ambience again took no second channel.
    EXPECT_THAT(playing_volumes(), UnorderedElementsAre(0, 32, 64));

    for (int frame = 0; frame < 2 * Mixer::channel_count; ++frame) {
        mixer.play(snd_jump);
        mixer.end_frame();
    }
    EXPECT_THAT(playing_volumes(), testing::AllOf(Contains(0), Contains(32), Contains(64)));
}

TEST(Mixer, AMissingSoundIsLoggedOnceAndHoldsUpNoOther) {
    Mixer mixer = open_mixer("dummy");
    testing::internal::CaptureStderr();
    for (int attempt = 0; attempt < 2; ++attempt) {
        mixer.stop_all();
        mixer.loop({"snd_nothing", SoundKind::theme});
        mixer.loop(snd_jungle_ambience);
        mixer.end_frame();
        EXPECT_EQ(playing_volumes().size(), 1U);
    }
    // The pattern allows a single line, though the sound is asked for twice.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("[^\n]*snd_nothing.ogg[^\n]*\n"));
}

TEST(Mixer, DoesWithoutASoundDevice) {
    Mixer mixer = open_mixer("no such driver");
    EXPECT_NO_THROW({
        mixer.loop(snd_jungle_theme);
        mixer.play(snd_jump);
        mixer.set_gain(snd_jump, 0.5);
        mixer.end_frame();
        mixer.stop_all();
    });
}

} // namespace
} // namespace sorvane::sdl
