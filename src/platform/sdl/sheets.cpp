#include "platform/sdl/sheets.h"

#include <SDL_image.h>

#include <fstream>
#include <span>
#include <sstream>
#include <utility>

namespace sorvane::sdl {
namespace {

constexpr int most_idle_frames = 60 * 60;

// In the layout that the software renderer blends fastest.
Surface load_pixels(const std::string& path) {
    const Surface stored(required(IMG_Load(path.c_str()), path));
    return Surface(required(SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_ARGB8888, 0), path));
}

Surface whitened(SDL_Surface* pixels) {
    Surface copy(required(SDL_DuplicateSurface(pixels), "cannot copy a sheet"));
    const auto count = static_cast<std::size_t>(copy->pitch * copy->h) / sizeof(Uint32);
    for (Uint32& pixel : std::span(static_cast<Uint32*>(copy->pixels), count)) pixel |= 0x00ffffffU;
    return copy;
}

} // namespace

Sheet::Sheet(std::string stem) : stem_(std::move(stem)) {
    const std::string path = stem_ + ".atlas";
    std::ifstream atlas(path);
    if (!atlas) throw std::runtime_error(path + ": cannot be read");
    int line_number = 1;
    for (std::string line; std::getline(atlas, line); ++line_number) {
        std::istringstream fields(line);
        std::string name;
        std::size_t frame = 0;
        Entry entry;
        auto& [texture, source, offset, opaque] = entry.cel;
        fields >> name >> frame >> entry.page >> source.x >> source.y >> source.w >> source.h >> offset.x >>
            offset.y >> opaque;
        if (!fields || frame != sprites_[name].size() || source.w < 0 || source.h < 0) {
            throw std::runtime_error(path + ":" + std::to_string(line_number) +
                                     ": not a sprite's next frame");
        }
        sprites_[name].push_back(entry);
    }
}

Cel Sheet::cel(SDL_Renderer* device, const Sprite& sprite, int frame, bool white) {
    const auto frames = sprites_.find(sprite.name);
    if (frames == sprites_.end() || std::cmp_greater_equal(frame, frames->second.size())) {
        throw std::runtime_error(stem_ + ".atlas: no frame " + std::to_string(frame) + " of " +
                                 std::string(sprite.name));
    }
    auto [page, cel] = frames->second[static_cast<std::size_t>(frame)];
    cel.texture = texture(device, page, white);
    return cel;
}

SDL_Texture* Sheet::texture(SDL_Renderer* device, int page, bool white) {
    Page& loaded = pages_[page];
    Texture& texture = white ? loaded.white : loaded.plain;
    if (texture) return texture.get();

    const std::string path = stem_ + "." + std::to_string(page) + ".png";
    if (!loaded.pixels) loaded.pixels = load_pixels(path);
    const Surface silhouettes = white ? whitened(loaded.pixels.get()) : nullptr;
    texture.reset(
        required(SDL_CreateTextureFromSurface(device, (white ? silhouettes : loaded.pixels).get()), path));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture.get();
}

Sheets::Sheets(SDL_Renderer* device, const std::filesystem::path& asset_folder)
    : device_(device), folder_(asset_folder / "sheets") {}

Cel Sheets::cel(const Sprite& sprite, int frame, int density, bool white) {
    const std::pair key{density, sprite.sheet};
    auto found = loaded_.find(key);
    if (found == loaded_.end()) {
        const auto stem = folder_ / (std::to_string(density) + "x") / sprite.sheet;
        found = loaded_.emplace(key, Loaded{Sheet(stem.string())}).first;
    }
    found->second.idle_frames = 0;
    return found->second.sheet.cel(device_, sprite, frame, white);
}

void Sheets::end_frame() {
    for (auto& [key, loaded] : loaded_) ++loaded.idle_frames;
    std::erase_if(loaded_, [](const auto& entry) { return entry.second.idle_frames > most_idle_frames; });
}

} // namespace sorvane::sdl
