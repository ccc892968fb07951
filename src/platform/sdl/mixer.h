#pragma once

#include "platform/audio/audio.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/samples.h"

#include <array>
#include <filesystem>
#include <future>
#include <map>
#include <vector>

namespace sorvane::sdl {

// Sounds are loaded when first played. Themes and ambiences are decoded whole, in the background: SDL_mixer
// can stream only one, and the world map plays two themes in step. Without a sound device it does nothing.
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

    // Starts the waiting themes and ambiences, together, once all of them are decoded.
    void end_frame();

private:
    struct Voice {
        Sound sound{};
        bool looping = false;
        long long frame = 0; // in which it began
    };
    struct Loaded {
        SoundKind kind;
        std::shared_future<Chunk> chunk;
    };

    void start(Voice voice);
    void load(const Sound& sound);
    void put_on_channel(const Voice& voice);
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
    std::map<std::string_view, Loaded> loaded_;
    std::array<Voice, channel_count> channels_;
    std::vector<Voice> waiting_;
};

} // namespace sorvane::sdl
