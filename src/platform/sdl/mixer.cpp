/*
 * Plays sounds on a fixed set of SDL_mixer channels. A started sound is checked against the voices
 * of the same frame, then loaded; an effect goes on a channel at once, while a stream waits for
 * end_frame, which first frees the channels of streams that are over. The voices in channels_ stay
 * there after they fall silent, so they are read together with Mix_Playing. The caller must run
 * end_frame once a frame, or streams never start and repeats of a sound still playing are dropped
 * as twins.
 */
#include "platform/sdl/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sorvane::sdl {
namespace {

constexpr int buffer_samples = 1024;
constexpr int forever = -1;
constexpr int every_channel = -1;
constexpr int no_channel = -1;

bool is_long(SoundKind kind) {
    return kind == SoundKind::theme || kind == SoundKind::ambience;
}

// A stream's channel loops silence, and an effect on that channel puts the stream in its place.
void play_stream(int channel, Stream& stream) {
    // Both are static because SDL_mixer goes on reading them after this returns.
    static std::array<Uint8, buffer_samples * stereo * sizeof(Sint16)> zeros{};
    static Mix_Chunk silence{.abuf = zeros.data(), .alen = zeros.size(), .volume = MIX_MAX_VOLUME};
    const Mix_EffectFunc_t fill = [](int, void* buffer, int size, void* source) {
        static_cast<Stream*>(source)->read({static_cast<Uint8*>(buffer), static_cast<std::size_t>(size)});
    };
    // SDL_mixer drops a channel's effects when it is halted, so the halt in put_on_channel has to
    // come before this.
    Mix_RegisterEffect(channel, fill, nullptr, &stream);
    Mix_PlayChannel(channel, &silence, forever);
}

} // namespace

Mixer::Mixer(std::filesystem::path sound_folder)
    : folder_(std::move(sound_folder)),
      open_(subsystem_.running() &&
            Mix_OpenAudioDevice(sample_rate, AUDIO_S16SYS, stereo, buffer_samples, nullptr, 0) == 0) {
    // SDL_mixer starts out with only 8.
    if (open_) Mix_AllocateChannels(channel_count);
}

Mixer::~Mixer() {
    if (!open_) return;
    // Halting first keeps the audio thread from reading chunks and streams that are about to go.
    Mix_HaltChannel(every_channel);
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

template <class Test>
bool Mixer::any_voice(std::string_view name, Test test) const {
    return std::ranges::any_of(channels_playing(name),
                               [&](int channel) { return test(channels_[channel]); }) ||
           std::ranges::any_of(waiting_,
                               [&](const Voice& voice) { return voice.sound.name == name && test(voice); });
}

void Mixer::loop(const Sound& sound) {
    // A loop already playing or waiting goes on undisturbed, so this may be called every frame.
    if (!any_voice(sound.name, [](const Voice& voice) { return voice.looping; })) start({sound, true});
}

void Mixer::stop(const Sound& sound) {
    for (const int channel : channels_playing(sound.name)) Mix_HaltChannel(channel);
    std::erase_if(waiting_, [&sound](const Voice& voice) { return voice.sound.name == sound.name; });
}

void Mixer::stop_all() {
    if (open_) Mix_HaltChannel(every_channel);
    waiting_.clear();
}

void Mixer::set_gain(const Sound& sound, double gain) {
    // The gain outlives the voice and applies to later ones too. The map holds a view of the name,
    // whose characters must last as long as the mixer.
    gains_[sound.name] = std::clamp(gain, 0.0, 1.0);
    for (const int channel : channels_playing(sound.name)) Mix_Volume(channel, volume_of(sound));
}

void Mixer::end_frame() {
    ++frame_;
    for (int channel = 0; channel < channel_count; ++channel) {
        std::unique_ptr<Stream>& stream = channels_[channel].stream;
        // The silence under a stream loops forever, so only ended() tells that one has run out;
        // Mix_Playing tells that it was halted by stop or stop_all.
        if (!stream || (!stream->ended() && Mix_Playing(channel) != 0)) continue;
        Mix_HaltChannel(channel);
        stream.reset();
    }
    for (Voice& voice : std::exchange(waiting_, {})) put_on_channel(std::move(voice));
}

void Mixer::start(Voice voice) {
    if (!open_) return;
    // Ten crates landing in one frame sound like one, not ten times as loud.
    const auto twin = [&](const Voice& other) {
        return other.frame == frame_ && other.looping == voice.looping;
    };
    if (any_voice(voice.sound.name, twin)) return;

    voice.frame = frame_;
    if (!load(voice)) return;
    if (voice.stream) {
        waiting_.push_back(std::move(voice));
    } else {
        put_on_channel(std::move(voice));
    }
}

// The game goes on without a sound that cannot be loaded.
bool Mixer::load(Voice& voice) {
    const std::string_view name = voice.sound.name;
    if (effects_.contains(name)) return true;
    if (unloadable_.contains(name)) return false;
    const std::string path = (folder_ / name).string() + (is_long(voice.sound.kind) ? ".ogg" : ".wav");
    try {
        if (is_long(voice.sound.kind)) {
            voice.stream = std::make_unique<Stream>(path, voice.looping);
        } else {
            effects_.emplace(name, required(Mix_LoadWAV(path.c_str()), path));
        }
        return true;
    } catch (const std::runtime_error& error) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", error.what());
        // Remembered so that the file is not tried, nor the warning logged, at every play.
        unloadable_.insert(name);
        return false;
    }
}

void Mixer::put_on_channel(Voice voice) {
    const int channel = claim_channel();
    // A voice that finds no channel is dropped, not kept for the next frame.
    if (channel == no_channel) return;
    Mix_HaltChannel(channel);
    const Voice& placed = channels_[channel] = std::move(voice);
    Mix_Volume(channel, volume_of(placed.sound));
    if (placed.stream) {
        play_stream(channel, *placed.stream);
    } else {
        Mix_PlayChannel(channel, effects_.at(placed.sound.name).get(), placed.looping ? forever : 0);
    }
}

// A free channel, or else that of the oldest effect. Loops, ambiences and themes are never cut.
int Mixer::claim_channel() const {
    int oldest = no_channel;
    for (int channel = 0; channel < channel_count; ++channel) {
        if (Mix_Playing(channel) == 0) return channel;
        const Voice& voice = channels_[channel];
        if (voice.looping || is_long(voice.sound.kind)) continue;
        // With every channel taken and effects begun in frames 12, 7 and 9, the one from 7 gives
        // way; of equals, the lower channel.
        if (oldest == no_channel || voice.frame < channels_[oldest].frame) oldest = channel;
    }
    return oldest;
}

std::vector<int> Mixer::channels_playing(std::string_view name) const {
    std::vector<int> playing;
    for (int channel = 0; open_ && channel < channel_count; ++channel) {
        if (channels_[channel].sound.name == name && Mix_Playing(channel) != 0) playing.push_back(channel);
    }
    return playing;
}

int Mixer::volume_of(const Sound& sound) const {
    const auto gain = gains_.find(sound.name);
    // A gain of 0.3 gives 0.3 * 128 = 38.4, so 38.
    return gain == gains_.end() ? MIX_MAX_VOLUME
                                : static_cast<int>(std::lround(gain->second * MIX_MAX_VOLUME));
}

} // namespace sorvane::sdl
