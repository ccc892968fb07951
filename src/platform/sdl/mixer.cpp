#include "platform/sdl/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sorvane::sdl {
namespace {

constexpr int sample_rate = 44100;
constexpr int stereo = 2;
constexpr int buffer_samples = 1024;
constexpr int forever = -1;
constexpr int every_channel = -1;
constexpr int no_channel = -1;
// Ten crates landing in one frame sound like one, not ten times as loud.
constexpr Uint64 same_frame_ms = 8;

} // namespace

Mixer::Mixer(std::filesystem::path sound_folder)
    : folder_(std::move(sound_folder)),
      open_(subsystem_.running() && Mix_OpenAudio(sample_rate, AUDIO_S16SYS, stereo, buffer_samples) == 0) {
    if (open_) Mix_AllocateChannels(channel_count);
}

Mixer::~Mixer() {
    if (!open_) return;
    stop_all();
    loaded_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

template <class Action>
void Mixer::for_channels_playing(std::string_view name, Action action) {
    if (!open_) return;
    for (int channel = 0; const Voice& voice : channels_) {
        if (voice.sound.name == name && Mix_Playing(channel) != 0) action(channel, voice);
        ++channel;
    }
}

void Mixer::loop(const Sound& sound) {
    bool looping = theme_.sound.name == sound.name && theme_.looping;
    for_channels_playing(sound.name, [&](int, const Voice& voice) { looping = looping || voice.looping; });
    if (!looping) start(sound, true);
}

void Mixer::stop(const Sound& sound) {
    for_channels_playing(sound.name, [](int channel, const Voice&) { Mix_HaltChannel(channel); });
    if (theme_.sound.name == sound.name) {
        theme_stream_.reset();
        theme_ = {};
    }
}

void Mixer::stop_all() {
    if (!open_) return;
    Mix_HaltChannel(every_channel);
    stop(theme_.sound);
}

void Mixer::set_gain(const Sound& sound, double gain) {
    gains_[sound.name] = std::clamp(gain, 0.0, 1.0);
    const int volume = volume_of(sound);
    for_channels_playing(sound.name, [volume](int channel, const Voice&) { Mix_Volume(channel, volume); });
    if (theme_.sound.name == sound.name) Mix_VolumeMusic(volume);
}

void Mixer::start(const Sound& sound, bool looping) {
    if (!open_) return;
    const Voice voice{sound, looping, SDL_GetTicks64()};
    if (sound.kind == SoundKind::theme) {
        start_theme(voice);
    } else {
        start_on_channel(voice);
    }
}

void Mixer::start_theme(const Voice& voice) {
    const std::string path = path_of(voice.sound);
    theme_stream_.reset(required(Mix_LoadMUS(path.c_str()), path));
    theme_ = voice;
    Mix_VolumeMusic(volume_of(voice.sound));
    Mix_PlayMusic(theme_stream_.get(), voice.looping ? forever : 1);
}

void Mixer::start_on_channel(const Voice& voice) {
    bool just_started = false;
    for_channels_playing(voice.sound.name, [&](int, const Voice& earlier) {
        just_started = just_started || voice.started_ms - earlier.started_ms < same_frame_ms;
    });
    if (just_started && !voice.looping) return;

    Mix_Chunk* chunk = chunk_of(voice.sound);
    const int channel = claim_channel();
    if (channel == no_channel) return;
    channels_[static_cast<std::size_t>(channel)] = voice;
    Mix_Volume(channel, volume_of(voice.sound));
    Mix_PlayChannel(channel, chunk, voice.looping ? forever : 0);
}

// A free channel, or else that of the oldest effect. Loops and ambiences are never cut.
int Mixer::claim_channel() {
    int oldest = no_channel;
    Uint64 oldest_start = SDL_MAX_UINT64;
    for (int channel = 0; const Voice& voice : channels_) {
        if (Mix_Playing(channel) == 0) return channel;
        if (!voice.looping && voice.sound.kind != SoundKind::ambience && voice.started_ms < oldest_start) {
            oldest = channel;
            oldest_start = voice.started_ms;
        }
        ++channel;
    }
    return oldest;
}

Mix_Chunk* Mixer::chunk_of(const Sound& sound) {
    if (!loaded_.contains(sound.name)) {
        if (sound.kind == SoundKind::ambience) drop_idle_ambiences();
        const std::string path = path_of(sound);
        Loaded loaded{sound.kind, nullptr};
        loaded.chunk.reset(required(Mix_LoadWAV(path.c_str()), path));
        loaded_.emplace(sound.name, std::move(loaded));
    }
    return loaded_.at(sound.name).chunk.get();
}

// Decoded, an ambience takes megabytes.
void Mixer::drop_idle_ambiences() {
    std::erase_if(loaded_, [this](const auto& entry) {
        bool playing = false;
        for_channels_playing(entry.first, [&](int, const Voice&) { playing = true; });
        return entry.second.kind == SoundKind::ambience && !playing;
    });
}

int Mixer::volume_of(const Sound& sound) const {
    const auto gain = gains_.find(sound.name);
    return gain == gains_.end() ? MIX_MAX_VOLUME
                                : static_cast<int>(std::lround(gain->second * MIX_MAX_VOLUME));
}

std::string Mixer::path_of(const Sound& sound) const {
    const bool compressed = sound.kind == SoundKind::theme || sound.kind == SoundKind::ambience;
    return (folder_ / sound.name).string() + (compressed ? ".ogg" : ".wav");
}

} // namespace sorvane::sdl
