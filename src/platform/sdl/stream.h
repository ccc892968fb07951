#pragma once

#include "platform/sdl/handles.h"

#include <atomic>
#include <span>
#include <string>

struct OggVorbis_File;

namespace sorvane::sdl {

// The format in which all is mixed, whatever the device's own.
inline constexpr int sample_rate = 44100;
inline constexpr int stereo = 2;

// An Ogg Vorbis file, decoded as it plays. SDL_mixer can stream only one, and the game needs up to three.
class Stream {
public:
    Stream(const std::string& path, bool looping);

    // Fills the buffer with what comes next, and with silence after the end. For the audio thread.
    void read(std::span<Uint8> buffer);
    // For any thread.
    bool ended() const { return ended_; }

private:
    static void close(OggVorbis_File* file);
    bool decode_more();

    Owned<OggVorbis_File, close> file_;
    Owned<SDL_AudioStream, SDL_FreeAudioStream> converter_;
    bool looping_;
    std::atomic<bool> ended_ = false;
};

} // namespace sorvane::sdl
