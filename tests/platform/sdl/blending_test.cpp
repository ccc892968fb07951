#include "platform/sdl/blending.h"
#include "platform/sdl/handles.h"

#include <gmock/gmock.h>

namespace sorvane::sdl {
namespace {

Uint32& pixel(const Surface& surface, int x, int y) {
    return static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
}

// Every alpha of a cel over a spread of colours on both sides, faded or not, in rows cut short of a whole
// number of lanes too.
TEST(BlendingTest, BlendsToTheVeryPixelsThatSdlDoes) {
    constexpr int width = 256;
    constexpr int height = 64;
    const Surface cel(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    const Surface frame(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto channel = [](int value) { return static_cast<Uint32>(value & 0xff); };
            // Rows in turn: every alpha; runs of clear pixels, as the edges of most sprites have; runs of
            // opaque ones, as their insides have; clear, opaque and neither side by side.
            const Uint32 ramp = channel(x);
            const Uint32 kinds[] = {ramp, (x & 4) == 0 ? ramp : 0, (x & 8) == 0 ? 0xff : ramp,
                                    x % 3 == 0   ? 0
                                    : x % 3 == 1 ? 0xff
                                                 : ramp};
            const Uint32 alpha = kinds[y % 4];
            pixel(cel, x, y) =
                alpha << 24 | channel(y * 4) << 16 | channel(255 - y * 4) << 8 | channel(x * 7 + y);
            pixel(frame, x, y) = channel(x * 3 + y) << 16 | channel(x) << 8 | channel(255 - x + y * 5);
        }
    }
    SDL_SetSurfaceBlendMode(cel.get(), SDL_BLENDMODE_BLEND);
    for (const Uint8 alpha : {0, 1, 77, 128, 200, 254, 255}) {
        SCOPED_TRACE(static_cast<int>(alpha));
        const Surface by_sdl(SDL_DuplicateSurface(frame.get()));
        SDL_SetSurfaceAlphaMod(cel.get(), alpha);
        SDL_BlitSurface(cel.get(), nullptr, by_sdl.get(), nullptr);
        const Surface by_hand(SDL_DuplicateSurface(frame.get()));
        for (int y = 0; y < height; ++y) {
            const int cut = y / 4 % 4; // a row of each kind ends on every lane in turn
            blend_onto(&pixel(cel, 0, y), &pixel(by_hand, 0, y), width - cut, alpha);
            blend_onto(&pixel(cel, width - cut, y), &pixel(by_hand, width - cut, y), cut, alpha);
            for (int x = 0; x < width; ++x) {
                ASSERT_EQ(pixel(by_hand, x, y) & 0xffffff, pixel(by_sdl, x, y) & 0xffffff) << x << "," << y;
            }
        }
    }
}

} // namespace
} // namespace sorvane::sdl
