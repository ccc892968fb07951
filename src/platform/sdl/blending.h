#pragma once

#include <SDL.h>

namespace sorvane::sdl {

// Blends `width` pixels of a cel (SDL_PIXELFORMAT_ARGB8888) faded to `alpha`, or not faded at all, onto a row
// of a frame (SDL_PIXELFORMAT_RGB888), to the very same colours as SDL's software renderer, in a fraction of
// its time.
void blend_onto(const Uint32* cel, Uint32* frame, int width, Uint8 alpha);

} // namespace sorvane::sdl
