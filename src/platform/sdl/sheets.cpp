/*
 * Hands out sprite frames as rectangles on textures, loading atlases and pages on demand. A miss
 * in page_of runs load, which makes room before it creates the texture. Page lookups stamp the
 * page with the current frame, and eviction goes by those stamps, so end_frame has to be called
 * once a frame. Page keys point into atlases_, whose entries stay put and are not erased here.
 */
#include "platform/sdl/sheets.h"

#include <SDL_image.h>

#include <algorithm>
#include <span>

namespace sorvane::sdl {
namespace {

constexpr int frames_in_use = 60; // a page drawn so lately would soon have to be loaded again

Surface load_pixels(const std::string& path) {
    Surface stored(required(IMG_Load(path.c_str()), path));
    if (stored->format->format == SDL_PIXELFORMAT_RGBA32) return stored;
    return Surface(required(SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0), path));
}

// To the format that the software renderer draws fastest, which it returns. In place, since a page is large.
Uint32 rearrange(SDL_Surface& pixels, bool white) {
    Uint32 common_bits = ~0U;
    const Uint32 whitening = white ? 0x00ffffffU : 0;
    const auto count = static_cast<std::size_t>(pixels.pitch) * pixels.h / sizeof(Uint32);
    for (Uint32& pixel : std::span(static_cast<Uint32*>(pixels.pixels), count)) {
        // Hex bytes 10 20 30 80, red first, become 0x80102030, or 0x80ffffff when whitened.
        const Uint32 rgba = SDL_SwapBE32(pixel);
        pixel = rgba >> 8 | rgba << 24 | whitening;
        common_bits &= pixel;
    }
    // One alpha below 0xff clears a bit and picks the format with alpha. The surface's own format
    // field still says RGBA32, so only the returned value describes the pixels.
    return common_bits >> 24 == SDL_ALPHA_OPAQUE ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
}

// A texture cannot be read, but one that is drawn on can.
std::vector<Uint32> read_back(SDL_Renderer* device, const Cel& cel) {
    const Texture copy(required(SDL_CreateTexture(device, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                                  cel.source.w, cel.source.h),
                                "cannot read a sheet back"));
    SDL_Texture* const drawn_on = SDL_GetRenderTarget(device);
    SDL_SetRenderTarget(device, copy.get());
    // These settings outlast a draw, so leftovers would tint the copy. Without blending, the alpha
    // is copied as it stands.
    SDL_SetTextureColorMod(cel.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(cel.texture, SDL_ALPHA_OPAQUE);
    SDL_SetTextureBlendMode(cel.texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(device, cel.texture, &cel.source, nullptr);
    std::vector<Uint32> pixels(static_cast<std::size_t>(cel.source.w) * cel.source.h);
    const bool read = SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                           cel.source.w * static_cast<int>(sizeof(Uint32))) == 0;
    // Put back before a failure is reported, so that drawing goes on where it was.
    SDL_SetRenderTarget(device, drawn_on);
    if (!read) fail("cannot read a sheet back");
    return pixels;
}

} // namespace

Sheets::Sheets(SDL_Renderer* device, const std::filesystem::path& asset_folder)
    : device_(device), folder_(asset_folder / "sheets") {}

Cel Sheets::cel(const Sprite& sprite, int frame, int density, bool white) {
    const Atlas& atlas = atlas_of(sprite, density);
    Cel cel = atlas.cel(sprite, frame);
    const Page& page = page_of({&atlas, cel.page, white}, density);
    cel.texture = page.texture.get();
    // Opaque cels have no entry. The pointer leads into the page's map and lasts only as long as
    // the page.
    if (const auto patches = page.patches.find({cel.source.x, cel.source.y}); patches != page.patches.end())
        cel.patches = &patches->second;
    return cel;
}

const std::vector<Uint32>& Sheets::pixels(const Sprite& sprite, int frame, int density, bool white) {
    const Cel drawn = cel(sprite, frame, density, white);
    Page& page = page_of({&atlas_of(sprite, density), drawn.page, white}, density);
    const auto [kept, first_time] = page.pixels.try_emplace({drawn.source.x, drawn.source.y});
    if (first_time) kept->second = read_back(device_, drawn);
    return kept->second;
}

Sheets::Page& Sheets::page_of(const PageKey& key, int density) {
    auto page = pages_.find(key);
    // load may evict pages, so it finishes before the new entry goes in. The stamp below keeps the
    // fresh page, whose last_drawn is 0, from being the next to go.
    if (page == pages_.end()) page = pages_.emplace(key, load(key, density)).first;
    page->second.last_drawn = frame_;
    return page->second;
}

const Atlas& Sheets::atlas_of(const Sprite& sprite, int density) {
    const std::pair key{density, sprite.sheet};
    if (const auto found = atlases_.find(key); found != atlases_.end()) return found->second;
    const auto stem = folder_ / (std::to_string(density) + "x") / sprite.sheet;
    // The map's key only views the sheet's name, which has to outlive the entry.
    return atlases_.emplace(key, stem.string()).first->second;
}

Sheets::Page Sheets::load(const PageKey& key, int density) {
    const std::string path = key.atlas->path_of_page(key.number);
    const Surface pixels = load_pixels(path);
    const Uint32 format = rearrange(*pixels, key.white);
    // Counted as if at density 1: 2048 by 2048 at density 2 counts 1,048,576.
    const long long view_pixels = static_cast<long long>(pixels->w) * pixels->h / density / density;
    make_room(view_pixels);

    Texture texture(
        required(SDL_CreateTexture(device_, format, SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h), path));
    if (SDL_UpdateTexture(texture.get(), nullptr, pixels->pixels, pixels->pitch) != 0) fail(path);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    Page page{std::move(texture), view_pixels};
    key.atlas->for_each_cel_on(key.number, [&](const Cel& cel) {
        if (!cel.opaque)
            page.patches.try_emplace({cel.source.x, cel.source.y}, patches_of(*pixels, cel.source));
    });
    return page;
}

void Sheets::make_room(long long view_pixels) {
    for (const auto& [key, page] : pages_) view_pixels += page.view_pixels;
    while (view_pixels > most_view_pixels && !pages_.empty()) {
        const auto stalest =
            std::ranges::min_element(pages_, {}, [](const auto& entry) { return entry.second.last_drawn; });
        // If even the stalest page is this recent, all are, and the new one goes beyond the limit.
        // With 4,500,000 kept and 1,000,000 coming, a page last drawn 100 frames ago is dropped,
        // one drawn 50 frames ago is not.
        if (frame_ - stalest->second.last_drawn < frames_in_use) return;
        view_pixels -= stalest->second.view_pixels;
        pages_.erase(stalest);
    }
}

} // namespace sorvane::sdl
