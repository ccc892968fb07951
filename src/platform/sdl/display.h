#pragma once

#include "platform/graphics/picture.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/renderer.h"

#include <filesystem>

namespace sorvane::sdl {

// A resizable window that shows pictures letterboxed.
class Display {
public:
    Display(const char* title, const std::filesystem::path& asset_folder);

    void show(const Picture& picture);

    // Of the picture last shown.
    Vec2 view_size() const { return view_size_; }
    // In the units of mouse positions, which on a dense screen are not pixels.
    Vec2 window_size() const;
    Vec2 desktop_size() const;
    bool minimised() const;

private:
    Subsystem video_{SDL_INIT_VIDEO};
    Vec2 view_size_{960, 540};
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Device device_;
    Renderer renderer_;
};

} // namespace sorvane::sdl
