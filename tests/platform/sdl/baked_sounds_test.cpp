/*
 * Decodes each baked sound to float samples and measures it in decibels below full scale. What a
 * sound must satisfy depends on its kind: those that repeat are checked across the seam from their
 * end to their start, the others for a prompt start and a quiet end. Levels and lengths of themes
 * and ambiences are then compared with each other. The mixer has to be open before anything is
 * decoded, which the fixture sees to.
 */
#include "baked/sounds.h"
#include "platform/sdl/asset_folder.h"
#include "platform/sdl/handles.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace sorvane {
namespace {

constexpr int sample_rate = 44100;
constexpr std::size_t channels = 2;

// Interleaved stereo, from -1 to 1.
using Samples = std::vector<float>;
using Stretch = std::span<const float>;

constexpr std::size_t milliseconds(std::size_t count) {
    // Counts samples of both channels: 10 ms are 10 * 44100 / 1000 = 441 frames, or 882 samples.
    // Multiplying by the channels last keeps the count on a whole frame.
    return count * sample_rate / 1000 * channels;
}

double peak_db(Stretch samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    // Silence gives minus infinity, which fails a lower bound and passes an upper one.
    return 20 * std::log10(peak);
}

double rms_db(Stretch samples) {
    double energy = 0;
    for (const double sample : samples) energy += sample * sample;
    // A factor of 10 and not 20, because the energy is already squared.
    return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

float largest_step(Stretch samples) {
    float largest = 0;
    // Compares each sample with the one before it on the same channel, since left and right
    // alternate.
    for (std::size_t i = channels; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(samples[i] - samples[i - channels]));
    return largest;
}

bool repeats(const Sound& sound) {
    // Told apart by address, so the sound must be the table's own object and not a copy.
    if (sound.kind == SoundKind::theme) return &sound != &snd_title_theme && &sound != &snd_ending_theme;
    return sound.kind == SoundKind::loop || sound.kind == SoundKind::ambience;
}

// Needs at least 100 ms of samples, as last() may not reach past the start.
void expect_seamless(Stretch samples) {
    const Stretch start = samples.first(milliseconds(10));
    const Stretch end = samples.last(milliseconds(10));
    // The last frame followed by the first, as they meet when the sound repeats. That step may be
    // half as large again as the largest one nearby.
    const Samples seam{end[end.size() - 2], end.back(), start[0], start[1]};
    EXPECT_LE(largest_step(seam), 1.5 * std::max(largest_step(start), largest_step(end)))
        << "a step at the seam";
    EXPECT_GT(rms_db(samples.last(milliseconds(100))), rms_db(samples) - 35) << "a gap before the seam";
}

void expect_clean_ends(Stretch samples) {
    // Sounds shorter than 60 ms are measured whole.
    EXPECT_GT(peak_db(samples.first(std::min(milliseconds(60), samples.size()))), -55) << "starts late";
    EXPECT_LT(peak_db(samples.last(channels)), -60) << "ends with a click";
}

// Decodes with the library that plays the sounds in the game.
class BakedSounds : public testing::Test {
protected:
    void SetUp() override {
        // Set before the device is opened, which is when SDL picks its driver; the dummy one needs
        // no sound card.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The final 0 allows no change of format, so chunks are converted to exactly this rate, to
        // floats and to stereo.
        ASSERT_EQ(Mix_OpenAudioDevice(sample_rate, AUDIO_F32SYS, channels, 1024, nullptr, 0), 0)
            << SDL_GetError();
    }

    void TearDown() override {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    static Samples decode(const Sound& sound) {
        const bool compressed = sound.kind == SoundKind::theme || sound.kind == SoundKind::ambience;
        const std::string path =
            (find_asset_folder() / "sounds" / sound.name).string() + (compressed ? ".ogg" : ".wav");
        const sdl::Owned<Mix_Chunk, Mix_FreeChunk> chunk{sdl::required(Mix_LoadWAV(path.c_str()), path)};
        // The chunk's length is in bytes. The samples are copied out because the chunk is freed on
        // return.
        Samples samples(chunk->alen / sizeof(float));
        SDL_memcpy(samples.data(), chunk->abuf, chunk->alen);
        return samples;
    }
};

TEST_F(BakedSounds, AreAudibleUnclippedAndFreeOfClicks) {
    for (const Sound* sound : all_sounds()) {
        SCOPED_TRACE(sound->name);
        const Samples samples = decode(*sound);
        EXPECT_GT(peak_db(samples), -30) << "nearly silent";
        EXPECT_LT(peak_db(samples), -0.5) << "clipped";
        if (repeats(*sound)) {
            expect_seamless(samples);
        } else {
            expect_clean_ends(samples);
        }
    }
}

TEST_F(BakedSounds, ThemesAreLongAndEquallyLoudWithAmbiencesWellUnderThem) {
    std::map<SoundKind, std::vector<double>> levels;
    for (const Sound* sound : all_sounds()) {
        const bool theme = sound->kind == SoundKind::theme;
        if (!theme && sound->kind != SoundKind::ambience) continue;
        const Samples samples = decode(*sound);
        EXPECT_GE(samples.size(), milliseconds(theme ? 45'000 : 20'000)) << sound->name;
        levels[sound->kind].push_back(rms_db(samples));
    }
    // Needs at least one theme and one ambience in the table, as neither minmax nor max may be
    // given an empty range.
    const auto [quietest, loudest] = std::ranges::minmax(levels[SoundKind::theme]);
    EXPECT_LT(loudest - quietest, 3);
    EXPECT_LT(std::ranges::max(levels[SoundKind::ambience]), quietest - 6);
}

TEST(SoundTable, FindsEverySoundByItsNameAndNothingElse) {
    for (const Sound* sound : all_sounds()) EXPECT_EQ(find_sound(sound->name), sound);
    for (const char* name : {"", "snd_jum", "snd_zzz"}) EXPECT_EQ(find_sound(name), nullptr) << name;
}

} // namespace
} // namespace sorvane
