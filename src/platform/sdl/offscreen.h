#pragma once

#include "platform/sdl/handles.h"
#include "platform/sdl/renderer.h"

namespace sorvane::sdl {

// Draws into memory with SDL's software renderer; it needs no display.
class Offscreen {
public:
    explicit Offscreen(const std::filesystem::path& asset_folder);

    // The pixels are SDL_PIXELFORMAT_RGB888.
    Surface render(const Picture& picture, int density);

private:
    Surface unused_screen_;
    Device device_;
    Renderer renderer_;
};

} // namespace sorvane::sdl
