#pragma once

#include "platform/audio/audio.h"
#include "platform/sdl/handles.h"

#include <SDL_mixer.h>

#include <array>
#include <filesystem>
#include <map>

namespace sorvane::sdl {

// The theme is streamed; other sounds are loaded when first played and share the channels. Without a sound
// device it does nothing.
class Mixer final : public Audio {
public:
    static constexpr int channel_count = 32;

    explicit Mixer(std::filesystem::path sound_folder);
    ~Mixer() override;

    void play(const Sound& sound) override { start(sound, false); }
    void loop(const Sound& sound) override;
    void stop(const Sound& sound) override;
    void stop_all() override;
    void set_gain(const Sound& sound, double gain) override;

private:
    struct Voice {
        Sound sound{};
        bool looping = false;
        Uint64 started_ms = 0;
    };

    void start(const Sound& sound, bool looping);
    void start_theme(const Voice& voice);
    void start_on_channel(const Voice& voice);
    int claim_channel();
    Mix_Chunk* chunk_of(const Sound& sound);
    void drop_idle_ambiences();
    // Calls `action(channel, voice)` wherever the sound is playing.
    template <class Action>
    void for_channels_playing(std::string_view name, Action action);
    int volume_of(const Sound& sound) const;
    std::string path_of(const Sound& sound) const;

    struct Loaded {
        SoundKind kind;
        Owned<Mix_Chunk, Mix_FreeChunk> chunk;
    };

    Subsystem subsystem_{SDL_INIT_AUDIO};
    std::filesystem::path folder_;
    bool open_ = false;
    std::map<std::string_view, double> gains_;
    std::map<std::string_view, Loaded> loaded_;
    std::array<Voice, channel_count> channels_;
    Voice theme_;
    Owned<Mix_Music, Mix_FreeMusic> theme_stream_;
};

} // namespace sorvane::sdl
