#include "platform/sdl/display.h"

#include "platform/sdl/letterbox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace sorvane::sdl {
namespace {

// From this enlargement on, the double-size sheets look better than the plain ones.
constexpr double double_sheets_from = 1.1;

Vec2 as_size(int width, int height) {
    return {static_cast<double>(width), static_cast<double>(height)};
}

// Where no display answers, SDL falls back on one of these, and nobody would see the game.
bool unseen(std::string_view driver) {
    constexpr std::array<std::string_view, 3> drivers{"offscreen", "dummy", "evdev"};
    return std::ranges::find(drivers, driver) != drivers.end();
}

// SDL takes a driver that is named, or none, and never falls back on another.
bool named_by_user() {
    const char* const hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return hint && *hint != '\0';
}

// At the largest whole multiple of the view that leaves room for the window's frame.
SDL_Window* open_window(const Subsystem& video, const char* title, Vec2 view) {
    if (!video.running()) fail("cannot open a window");
    if (unseen(SDL_GetCurrentVideoDriver()) && !named_by_user())
        throw std::runtime_error("there is no display to show the game on");
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const double multiple =
        std::max(1.0, std::ceil(Letterbox(view, as_size(desktop.w, desktop.h)).scale) - 1);
    return required(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     static_cast<int>(view.x * multiple), static_cast<int>(view.y * multiple),
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                    "cannot open a window");
}

// Without a GPU, OpenGL may still be on offer, but at several times the cost of SDL's own software renderer.
bool is_emulated(const SDL_RendererInfo& info) {
    if (!std::string_view(info.name).starts_with("opengl")) return false;
    constexpr unsigned gl_renderer = 0x1f01;
    const auto get_string = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = get_string ? get_string(gl_renderer) : nullptr;
    return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe"));
}

bool on_x11() {
    return std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
}

// Merely asking OpenGL would load its emulation, which is larger than the whole game.
bool surely_lacks_gpu() {
    constexpr std::array gpu_devices{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"};
    return on_x11() && std::ranges::all_of(gpu_devices, [](const char* device) {
               std::error_code unknown;
               return !std::filesystem::exists(device, unknown) && !unknown;
           });
}

// Null if the software renderer is the better one, or the one that the user asks for. Where SDL finds no GPU
// it falls back on its software renderer, which is better made on the window's pixels.
Device open_gpu(SDL_Window* window) {
    const char* chosen_by_user = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (chosen_by_user ? SDL_strcasecmp(chosen_by_user, "software") == 0 : surely_lacks_gpu()) return nullptr;
    Device device(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
    SDL_RendererInfo info{};
    if (device && SDL_GetRendererInfo(device.get(), &info) == 0 &&
        ((info.flags & SDL_RENDERER_SOFTWARE) != 0 || (!chosen_by_user && is_emulated(info)))) {
        device.reset();
    }
    return device;
}

// Any renderer made on the window before must be gone: SDL lets none share the window's own pixels.
Drawing on_window_pixels(SDL_Window* window) {
    SDL_Surface* const pixels = required(SDL_GetWindowSurface(window), "cannot draw in the window");
    return {Device(required(SDL_CreateSoftwareRenderer(pixels), "cannot draw in the window")), pixels};
}

} // namespace

Drawing open_drawing(SDL_Window* window) {
    // X11 can show plain pixels; elsewhere SDL may need OpenGL even for that. SDL settles it once, when a
    // window's pixels are first taken, which its software renderer may do while a GPU is looked for.
    if (on_x11()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (Device device = open_gpu(window)) return {std::move(device)};
    return on_window_pixels(window);
}

Display::Display(const char* title, const std::filesystem::path& asset_folder)
    : window_(open_window(video_, title, view_size_)), asset_folder_(asset_folder),
      drawing_(open_drawing(window_.get())), pixels_size_(size_in_pixels()),
      renderer_(std::in_place, drawing_.device.get(), asset_folder, drawing_.pixels) {
    SDL_StopTextInput(); // or holding a key may bring up the system's accent picker
}

void Display::show(const Picture& picture) {
    if (drawing_.pixels) follow_resizing();
    view_size_ = picture.size;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(drawing_.device.get(), &width, &height);
    const Letterbox letterbox(view_size_, as_size(width, height));
    const int density = letterbox.scale >= double_sheets_from ? 2 : 1;
    if (as_size(width, height) == view_size_ * density && renderer_->draw_directly(picture, density)) {
        present();
        return;
    }
    SDL_Texture* frame = renderer_->draw(picture, density);

    const bool whole_multiple = std::fmod(letterbox.scale, density) == 0;
    SDL_SetTextureScaleMode(frame,
                            whole_multiple && !picture.filtered ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    const SDL_Rect place{static_cast<int>(letterbox.corner.x), static_cast<int>(letterbox.corner.y),
                         static_cast<int>(letterbox.size.x), static_cast<int>(letterbox.size.y)};
    SDL_SetRenderTarget(drawing_.device.get(), nullptr);
    if (place.w < width || place.h < height) clear_to_black(drawing_.device.get());
    SDL_RenderCopy(drawing_.device.get(), frame, nullptr, &place);
    present();
}

SDL_Point Display::size_in_pixels() const {
    SDL_Point size{};
    SDL_GetWindowSizeInPixels(window_.get(), &size.x, &size.y);
    return size;
}

// A window's pixels last only until it is resized, and with them the software renderer made on them and all
// that it holds.
void Display::follow_resizing() {
    const SDL_Point size = size_in_pixels();
    if (size.x == pixels_size_.x && size.y == pixels_size_.y) return;
    renderer_.reset();
    drawing_ = {};
    drawing_ = on_window_pixels(window_.get());
    pixels_size_ = size;
    renderer_.emplace(drawing_.device.get(), asset_folder_, drawing_.pixels);
}

void Display::present() {
    SDL_RenderPresent(drawing_.device.get());
    // Pixels that SDL will not show are taken anew for the next frame.
    if (drawing_.pixels && SDL_UpdateWindowSurface(window_.get()) != 0) pixels_size_ = {};
}

Vec2 Display::window_size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return as_size(width, height);
}

Vec2 Display::desktop_size() const {
    SDL_DisplayMode mode{};
    const bool known = SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode) == 0;
    return known ? as_size(mode.w, mode.h) : window_size();
}

bool Display::minimised() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

} // namespace sorvane::sdl
