/*
 * Paints cels on a sheet page, has patches_of split them into rectangles to copy or blend, and
 * checks the split against the page's alpha. Areas, probes and patches all count from the cel's
 * corner; fill and alpha_at add its place on the page. The first test accepts any split that keeps
 * the rules of expect_cover, while the second wants one exact patch.
 */
#include "platform/sdl/handles.h"
#include "platform/sdl/patches.h"

#include <gmock/gmock.h>

namespace sorvane::sdl {
namespace {

constexpr Uint32 opaque = 0xff336699;
constexpr Uint32 faint = 0x80336699;
constexpr Uint32 clear = 0;

// A page with a cel at (4, 2), so that patches must be told in the cel's own pixels.
class PatchesTest : public testing::Test {
protected:
    static constexpr SDL_Rect cel{4, 2, 96, 40};

    void fill(SDL_Rect area, Uint32 pixel) {
        area.x += cel.x;
        area.y += cel.y;
        SDL_FillRect(page.get(), &area, pixel);
    }
    Uint32 alpha_at(int x, int y) const {
        // The pitch is in bytes and a pixel takes four; the top byte is the alpha, so faint gives
        // 0x80.
        return static_cast<const Uint32*>(page->pixels)[(cel.y + y) * page->pitch / 4 + cel.x + x] >> 24;
    }

    // Every pixel that shows lies in one patch, and an opaque patch holds opaque pixels alone.
    void expect_cover(const std::vector<Patch>& patches) const {
        for (int y = 0; y < cel.h; ++y) {
            for (int x = 0; x < cel.w; ++x) {
                const SDL_Point pixel{x, y};
                const auto holding = std::ranges::count_if(
                    patches, [&](const Patch& patch) { return SDL_PointInRect(&pixel, &patch.area); });
                const auto opaque_holding = std::ranges::count_if(patches, [&](const Patch& patch) {
                    return patch.opaque && SDL_PointInRect(&pixel, &patch.area);
                });
                // A pixel that shows needs exactly one patch, since a second would blend it twice.
                // A clear one may lie in one or none: two are held against min(2, 1) = 1 and fail.
                ASSERT_EQ(holding, alpha_at(x, y) == 0 ? std::min<long>(holding, 1) : 1) << x << "," << y;
                if (opaque_holding > 0) {
                    // A copy does not blend, so a faint pixel in an opaque patch would hide what
                    // is behind it.
                    ASSERT_EQ(alpha_at(x, y), SDL_ALPHA_OPAQUE) << x << "," << y;
                }
            }
        }
    }

    Surface page{SDL_CreateRGBSurfaceWithFormat(0, 128, 64, 32, SDL_PIXELFORMAT_ARGB8888)};
};

TEST_F(PatchesTest, CopyWhatIsOpaqueBlendTheRestAndSkipWhatIsClear) {
    const struct {
        const char* what;
        std::vector<std::pair<SDL_Rect, Uint32>> areas;
    } cases[] = {
        {"all clear", {}},
        {"all opaque", {{{0, 0, 96, 40}, opaque}}},
        {"all faint", {{{0, 0, 96, 40}, faint}}},
        {"a block with a soft edge", {{{20, 5, 40, 30}, opaque}, {{60, 5, 1, 30}, faint}}},
        {"a sliver too thin to copy apart", {{{10, 0, 3, 40}, opaque}, {{13, 0, 50, 40}, faint}}},
        {"a diagonal", {{{0, 0, 30, 10}, opaque}, {{20, 10, 30, 10}, opaque}, {{40, 20, 50, 20}, faint}}},
        {"ragged rows", {{{0, 3, 96, 1}, faint}, {{50, 17, 30, 2}, opaque}, {{95, 39, 1, 1}, faint}}},
    };
    for (const auto& [what, areas] : cases) {
        SCOPED_TRACE(what);
        SDL_FillRect(page.get(), nullptr, clear);
        for (const auto& [area, pixel] : areas) fill(area, pixel);
        // A failed ASSERT leaves expect_cover only, so the other cases still run.
        expect_cover(patches_of(*page, cel));
    }
}

TEST_F(PatchesTest, AnOpaqueBlockIsOneCopyHoweverTall) {
    SDL_FillRect(page.get(), nullptr, clear);
    fill({20, 0, 40, 40}, opaque);
    const std::vector<Patch> patches = patches_of(*page, cel);
    ASSERT_EQ(patches.size(), 1U);
    EXPECT_TRUE(patches[0].opaque);
    // x is 20 and not 24: the cel's own place on the page must not show in the patch.
    const SDL_Rect block{20, 0, 40, 40};
    EXPECT_TRUE(SDL_RectEquals(&patches[0].area, &block));
}

} // namespace
} // namespace sorvane::sdl
