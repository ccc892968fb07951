#include "platform/sdl/fading.h"
#include "platform/sdl/handles.h"

#include <gmock/gmock.h>

namespace sorvane::sdl {
namespace {

Uint32& pixel(const Surface& surface, int x, int y) {
    return static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
}

// Every alpha of a cel over a spread of colours on both sides, at several fades, in rows cut short of a whole
// number of lanes too.
TEST(FadingTest, BlendsToTheVeryPixelsThatSdlDoes) {
    constexpr int width = 256;
    constexpr int height = 64;
    const Surface cel(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    const Surface frame(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto channel = [](int value) { return static_cast<Uint32>(value & 0xff); };
            // Every other row has runs of clear pixels, as the edges of most sprites do.
            const Uint32 alpha = y % 2 == 0 || (x & 4) == 0 ? channel(x) : 0;
            pixel(cel, x, y) =
                alpha << 24 | channel(y * 4) << 16 | channel(255 - y * 4) << 8 | channel(x * 7 + y);
            pixel(frame, x, y) = channel(x * 3 + y) << 16 | channel(x) << 8 | channel(255 - x + y * 5);
        }
    }
    SDL_SetSurfaceBlendMode(cel.get(), SDL_BLENDMODE_BLEND);
    for (const Uint8 alpha : {0, 1, 77, 128, 200, 254}) {
        SCOPED_TRACE(static_cast<int>(alpha));
        const Surface by_sdl(SDL_DuplicateSurface(frame.get()));
        SDL_SetSurfaceAlphaMod(cel.get(), alpha);
        SDL_BlitSurface(cel.get(), nullptr, by_sdl.get(), nullptr);
        const Surface by_hand(SDL_DuplicateSurface(frame.get()));
        for (int y = 0; y < height; ++y) {
            const int cut = y % 4; // a row ends on every lane in turn
            fade_onto(&pixel(cel, 0, y), &pixel(by_hand, 0, y), width - cut, alpha);
            fade_onto(&pixel(cel, width - cut, y), &pixel(by_hand, width - cut, y), cut, alpha);
            for (int x = 0; x < width; ++x) {
                ASSERT_EQ(pixel(by_hand, x, y) & 0xffffff, pixel(by_sdl, x, y) & 0xffffff) << x << "," << y;
            }
        }
    }
}

} // namespace
} // namespace sorvane::sdl
