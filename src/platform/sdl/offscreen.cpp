/*
 * Draws each picture into a texture and copies its pixels into a new surface that the caller owns.
 */
#include "platform/sdl/offscreen.h"

namespace sorvane::sdl {
namespace {

Surface make_surface(int width, int height) {
    return Surface(required(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888),
                            "cannot make a picture"));
}

} // namespace

// The device needs a surface to be made on, though pictures are read back from elsewhere, so one
// pixel will do.
Offscreen::Offscreen(const std::filesystem::path& asset_folder)
    : unused_screen_(make_surface(1, 1)),
      device_(required(SDL_CreateSoftwareRenderer(unused_screen_.get()), "cannot draw a picture")),
      renderer_(device_.get(), asset_folder) {}

Surface Offscreen::render(const Picture& picture, int density) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(renderer_.draw(picture, density), nullptr, nullptr, &width, &height);
    Surface pixels = make_surface(width, height);
    // This reads SDL's current render target, so draw must leave its texture set as that.
    if (SDL_RenderReadPixels(device_.get(), nullptr, pixels->format->format, pixels->pixels, pixels->pitch) !=
        0) {
        fail("cannot read a picture back");
    }
    return pixels;
}

} // namespace sorvane::sdl
