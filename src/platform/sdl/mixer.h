#pragma once

#include "platform/audio/audio.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/stream.h"

#include <SDL_mixer.h>

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

namespace sorvane::sdl {

// Effects are loaded when first played; themes and ambiences are streamed. Without a sound device it does
// nothing.
class Mixer final : public Audio {
public:
    static constexpr int channel_count = 32;

    explicit Mixer(std::filesystem::path sound_folder);
    ~Mixer() override;

    void play(const Sound& sound) override { start({sound, false}); }
    void loop(const Sound& sound) override;
    void stop(const Sound& sound) override;
    void stop_all() override;
    void set_gain(const Sound& sound, double gain) override;

    // Starts this frame's themes and ambiences together: the world map plays two in step.
    void end_frame();

private:
    using Chunk = Owned<Mix_Chunk, Mix_FreeChunk>;

    struct Voice {
        Sound sound{};
        bool looping = false;
        long long frame = 0;              // in which it began
        std::unique_ptr<Stream> stream{}; // of a theme or an ambience
    };

    void start(Voice voice);
    bool load(Voice& voice);
    void put_on_channel(Voice voice);
    int claim_channel() const;
    // Whether a voice of the sound, playing or waiting, passes the test.
    template <class Test>
    bool any_voice(std::string_view name, Test test) const;
    std::vector<int> channels_playing(std::string_view name) const;
    int volume_of(const Sound& sound) const;

    Subsystem subsystem_{SDL_INIT_AUDIO};
    std::filesystem::path folder_;
    bool open_ = false;
    long long frame_ = 0;
    std::map<std::string_view, double> gains_;
    std::map<std::string_view, Chunk> effects_;
    std::set<std::string_view> unloadable_;
    std::array<Voice, channel_count> channels_;
    std::vector<Voice> waiting_;
};

} // namespace sorvane::sdl
