#pragma once

#include <SDL.h>

namespace sorvane::sdl {

// Blends `width` pixels of a cel (SDL_PIXELFORMAT_ARGB8888) faded to `alpha` onto a row of a frame
// (SDL_PIXELFORMAT_RGB888), to the very same pixels as SDL's software renderer, in a fraction of its time.
void fade_onto(const Uint32* cel, Uint32* frame, int width, Uint8 alpha);

} // namespace sorvane::sdl
