#pragma once

#include <SDL.h>

#include <vector>

namespace sorvane::sdl {

// A part of a cel that is drawn alike: copied where every pixel is opaque, blended where some are not. Clear
// parts have none, and so are never drawn.
struct Patch {
    SDL_Rect area; // in the cel's own pixels
    bool opaque = false;
};

// Blending costs several times a copy without a GPU, and most of a cel with clear pixels is either clear or
// opaque. `pixels` is a page in SDL_PIXELFORMAT_ARGB8888.
std::vector<Patch> patches_of(const SDL_Surface& pixels, const SDL_Rect& cel);

} // namespace sorvane::sdl
