#pragma once

#include "platform/graphics/picture.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/renderer.h"

#include <filesystem>
#include <optional>

namespace sorvane::sdl {

// What draws on a window: a GPU, through SDL's renderer; or else SDL's software renderer on the window's own
// pixels, which the game may then reach too.
struct Drawing {
    Device device;
    SDL_Surface* pixels = nullptr; // the window's, where no GPU draws
};

Drawing open_drawing(SDL_Window* window);

// A resizable window that shows pictures letterboxed. Failures are thrown as one-line std::runtime_errors,
// and so is the lack of a display to show it on, unless a driver that draws unseen was asked for by name.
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
    SDL_Window* window() const { return window_.get(); }

private:
    SDL_Point size_in_pixels() const;
    void follow_resizing();
    void present();

    Subsystem video_{SDL_INIT_VIDEO};
    Vec2 view_size_{960, 540};
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    std::filesystem::path asset_folder_;
    Drawing drawing_;
    SDL_Point pixels_size_{}; // of the window when its pixels were taken
    std::optional<Renderer> renderer_;
};

} // namespace sorvane::sdl
