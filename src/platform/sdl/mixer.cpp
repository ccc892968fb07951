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

bool is_ready(const auto& future) {
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// The game goes on without a sound that cannot be loaded.
Chunk load_or_log(Chunk (*load)(const std::string&), const std::string& path) {
    try {
        return load(path);
    } catch (const std::runtime_error& error) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", error.what());
        return nullptr;
    }
}

} // namespace

Mixer::Mixer(std::filesystem::path sound_folder)
    : folder_(std::move(sound_folder)),
      open_(subsystem_.running() &&
            Mix_OpenAudioDevice(sample_rate, AUDIO_S16SYS, stereo, buffer_samples, nullptr, 0) == 0) {
    if (open_) Mix_AllocateChannels(channel_count);
}

Mixer::~Mixer() {
    if (!open_) return;
    loaded_.clear();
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
    gains_[sound.name] = std::clamp(gain, 0.0, 1.0);
    for (const int channel : channels_playing(sound.name)) Mix_Volume(channel, volume_of(sound));
}

void Mixer::end_frame() {
    ++frame_;
    const auto decoded = [this](const Voice& voice) { return is_ready(loaded_.at(voice.sound.name).chunk); };
    if (waiting_.empty() || !std::ranges::all_of(waiting_, decoded)) return;
    for (const Voice& voice : std::exchange(waiting_, {})) put_on_channel(voice);

    // Decoded, each takes megabytes, so those that these have replaced go.
    std::erase_if(loaded_, [this](const auto& entry) {
        const auto& [name, loaded] = entry;
        return is_long(loaded.kind) && is_ready(loaded.chunk) && loaded.chunk.get() &&
               channels_playing(name).empty();
    });
}

void Mixer::start(Voice voice) {
    if (!open_) return;
    // Ten crates landing in one frame sound like one, not ten times as loud.
    const auto twin = [&](const Voice& other) {
        return other.frame == frame_ && other.looping == voice.looping;
    };
    if (any_voice(voice.sound.name, twin)) return;

    voice.frame = frame_;
    if (!loaded_.contains(voice.sound.name)) load(voice.sound);
    if (is_long(voice.sound.kind)) {
        waiting_.push_back(voice);
    } else {
        put_on_channel(voice);
    }
}

void Mixer::load(const Sound& sound) {
    const std::string stem = (folder_ / sound.name).string();
    auto chunk = is_long(sound.kind)
                     ? std::async(std::launch::async, load_or_log, load_ogg, stem + ".ogg")
                     : std::async(std::launch::deferred, load_or_log, load_wav, stem + ".wav");
    loaded_.emplace(sound.name, Loaded{sound.kind, std::move(chunk)});
}

void Mixer::put_on_channel(const Voice& voice) {
    Mix_Chunk* chunk = loaded_.at(voice.sound.name).chunk.get().get();
    const int channel = claim_channel();
    if (!chunk || channel == no_channel) return;
    channels_[channel] = voice;
    Mix_Volume(channel, volume_of(voice.sound));
    Mix_PlayChannel(channel, chunk, voice.looping ? forever : 0);
}

// A free channel, or else that of the oldest effect. Loops, ambiences and themes are never cut.
int Mixer::claim_channel() const {
    int oldest = no_channel;
    for (int channel = 0; channel < channel_count; ++channel) {
        if (Mix_Playing(channel) == 0) return channel;
        const Voice& voice = channels_[channel];
        if (voice.looping || is_long(voice.sound.kind)) continue;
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
    return gain == gains_.end() ? MIX_MAX_VOLUME
                                : static_cast<int>(std::lround(gain->second * MIX_MAX_VOLUME));
}

} // namespace sorvane::sdl
