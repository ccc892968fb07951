#pragma once

#include "platform/sdl/handles.h"

#include <SDL_mixer.h>

#include <string>

namespace sorvane::sdl {

// The format in which all is mixed, whatever the device's own.
inline constexpr int sample_rate = 44100;
inline constexpr int stereo = 2;

using Chunk = Owned<Mix_Chunk, Mix_FreeChunk>;

Chunk load_wav(const std::string& path);
// For any thread. SDL_mixer's own decoder would hold up all sound, and with it the game, while it works.
Chunk load_ogg(const std::string& path);

} // namespace sorvane::sdl
