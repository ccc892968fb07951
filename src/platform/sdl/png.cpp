#include "platform/sdl/png.h"

#include "platform/sdl/handles.h"
#include "platform/sdl/offscreen.h"

#include <SDL_image.h>

namespace sorvane {

void write_png(const Picture& picture, const std::filesystem::path& asset_folder,
               const std::filesystem::path& file, int density) {
    const sdl::Surface pixels = sdl::Offscreen(asset_folder).render(picture, density);
    SDL_RWops* out = sdl::required(SDL_RWFromFile(file.c_str(), "wb"), file.string());
    const bool encoded = IMG_SavePNG_RW(pixels.get(), out, 0) == 0;
    // On a full disk only the close, which writes what was held back, fails.
    if (SDL_RWclose(out) != 0 || !encoded) sdl::fail(file.string());
}

} // namespace sorvane
