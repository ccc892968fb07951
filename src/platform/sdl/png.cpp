#include "platform/sdl/png.h"

#include "platform/sdl/offscreen.h"

#include <SDL_image.h>

namespace sorvane {

void write_png(const Picture& picture, const std::filesystem::path& asset_folder,
               const std::filesystem::path& file, int density) {
    const sdl::Surface pixels = sdl::Offscreen(asset_folder).render(picture, density);
    if (IMG_SavePNG(pixels.get(), file.c_str()) != 0) sdl::fail(file.string());
}

} // namespace sorvane
