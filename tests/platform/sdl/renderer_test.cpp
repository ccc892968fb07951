#include "platform/graphics/canvas.h"
#include "platform/sdl/offscreen.h"
#include "support/temporary_folder.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <span>

namespace sorvane::sdl {
namespace {

namespace fs = std::filesystem;

constexpr Uint32 red = 0xff0000;
constexpr Uint32 blue = 0x0000ff;
constexpr Uint32 white = 0xffffff;
constexpr Uint32 black = 0;

// A bar that lies to the right of its origin: red from 0 to 10, blue from 10 to 20, and 8 thick.
constexpr Sprite bar{.name = "bar", .sheet = "test", .width = 20, .height = 8, .origin_y = 4};
// Clear from 0 to 10, faintly red for two, then blue to 20; 8 high. Its origin is its top-left corner.
constexpr Sprite post{.name = "post", .sheet = "test", .width = 20, .height = 8};

class RendererTest : public testing::Test {
protected:
    RendererTest() {
        for (const int density : {1, 2}) bake(density);
    }
    void bake(int density) const {
        const fs::path sheets = folder / "sheets" / (std::to_string(density) + "x");
        fs::create_directories(sheets);
        const Surface page(SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_Rect half{3, 5, 10 * density, 8 * density};
        for (const Uint32 colour : {red, blue}) {
            SDL_FillRect(page.get(), &half, 0xff000000 | colour);
            half.x += half.w;
        }
        const int post_top = post_cel(density).y;
        SDL_Rect faint{3 + 10 * density, post_top, 2 * density, 8 * density};
        SDL_FillRect(page.get(), &faint, 0x80000000 | red);
        SDL_Rect solid{3 + 12 * density, post_top, 8 * density, 8 * density};
        SDL_FillRect(page.get(), &solid, 0xff000000 | blue);
        IMG_SavePNG(page.get(), (sheets / "test.0.png").c_str());
        std::ofstream(sheets / "test.atlas")
            << "bar 0 0 3 5 " << 20 * density << ' ' << 8 * density << " 0 " << -4 * density << " 1\n"
            << "post 0 0 3 " << post_top << ' ' << 20 * density << ' ' << 8 * density << " 0 0 0\n";
    }
    static SDL_Rect post_cel(int density) { return {3, 6 + 8 * density, 20 * density, 8 * density}; }
    fs::path page(int density) const {
        return folder / "sheets" / (std::to_string(density) + "x") / "test.0.png";
    }

    static void expect_colour(const Surface& pixels, Vec2 at, Uint32 colour) {
        const Uint32 found = static_cast<const Uint32*>(
            pixels->pixels)[static_cast<int>(at.y) * pixels->pitch / 4 + static_cast<int>(at.x)];
        for (const int shift : {0, 8, 16}) {
            EXPECT_NEAR(found >> shift & 0xff, colour >> shift & 0xff, 4) << std::hex << found;
        }
    }

    const TemporaryFolder temporary;
    const fs::path folder = temporary.path;
    Offscreen offscreen{folder};
    Canvas canvas{{100, 100}};
};

TEST_F(RendererTest, LooksWorkAboutTheOriginAtBothDensities) {
    const struct {
        const char* what;
        Look look;
        Vec2 probe; // from the origin
        Uint32 colour;
        const Sprite* sprite = &bar;
    } cases[] = {
        {"plain", {}, {15, 0}, blue},
        {"beyond its end", {}, {20, 0}, black},
        {"mirrored", {.xscale = -1}, {-15, 0}, blue},
        {"stretched far past the view", {.xscale = 5000}, {45, 0}, red},
        {"turned anticlockwise", {.angle = 90}, {0, -15}, blue},
        {"mirrored, then turned", {.xscale = -2, .angle = 90}, {0, 30}, blue},
        {"faded", {.alpha = 0.5}, {5, 0}, 0x800000},
        {"tinted", {.tint = {64, 255, 255}}, {5, 0}, 0x400000},
        {"white", {.effect = Effect::white}, {5, 0}, white},
        {"dimmed", {.effect = Effect::dimmed}, {5, 0}, 0x990000},
        {"plain after all that", {}, {5, 0}, red},
        // A sprite with clear parts is drawn in patches only where it lies just as on its sheet.
        {"clear in part and mirrored", {.xscale = -1}, {-15, 4}, blue, &post},
        {"clear in part and stretched", {.xscale = 2}, {30, 4}, blue, &post},
        {"clear in part and turned", {.angle = 90}, {4, -15}, blue, &post},
        {"clear in part and faded", {.alpha = 0.5}, {15, 4}, 0x000080, &post},
    };
    const Vec2 origin{50, 50};
    for (const int density : {1, 2}) {
        for (const auto& [what, look, probe, colour, sprite] : cases) {
            SCOPED_TRACE(what);
            canvas.sprite(*sprite, 0, origin, look);
            expect_colour(offscreen.render(canvas.finish(), density), (origin + probe) * density, colour);
        }
    }
}

TEST_F(RendererTest, ASpriteWithClearPartsIsTheSameWholeOrCutByTheEdge) {
    for (const int density : {1, 2}) {
        SCOPED_TRACE(density);
        canvas.sprite(post, 0, {-11, 10});
        canvas.sprite(post, 0, {50, 10});
        const Surface pixels = offscreen.render(canvas.finish(), density);
        for (const double left : {-11.0, 50.0}) {
            const auto probe = [&](double x, Uint32 colour) {
                if (left + x >= 0) expect_colour(pixels, Vec2{left + x, 14} * density, colour);
            };
            probe(5, black);
            probe(11, 0x800000);
            probe(12, blue);
            probe(19, blue);
            probe(20, black);
        }
    }
}

TEST_F(RendererTest, AFrameIsClearedUnlessItsFirstSpriteHidesAllOfIt) {
    const struct {
        const char* what;
        const Sprite* sprite;
        Vec2 at;
        Look look;
        Uint32 colour; // near the top-left corner, where the last frame was white
    } cases[] = {
        {"smaller than the frame", &bar, {50, 50}, {}, black},
        {"across the frame, not down it", &bar, {0, 50}, {.xscale = 5}, black},
        {"over all of it, but clear in part", &post, {0, 0}, {.xscale = 5, .yscale = 13}, black},
        {"over all of it, but faded", &bar, {0, 50}, {.xscale = 5, .yscale = 13, .alpha = 0.5}, 0x800000},
    };
    for (const int density : {1, 2}) {
        for (const auto& [what, sprite, at, look, colour] : cases) {
            SCOPED_TRACE(what);
            canvas.rectangle({0, 0}, {100, 100}, colours::white);
            offscreen.render(canvas.finish(), density);
            canvas.sprite(*sprite, 0, at, look);
            expect_colour(offscreen.render(canvas.finish(), density), Vec2{10, 10} * density, colour);
        }
    }
}

// Tall strips, as a repeated backdrop is drawn: wherever they leave a gap, the frame is cleared.
TEST_F(RendererTest, StripsThatLeaveAGapDoNotHideTheFrame) {
    const struct {
        const char* what;
        std::vector<double> lefts;
        double probe;
    } cases[] = {
        {"a gap between two", {0, 20, 45, 65, 85}, 42},
        {"short of the right edge", {0, 20, 40, 60, 79}, 99.5},
    };
    for (const int density : {1, 2}) {
        for (const auto& [what, lefts, probe] : cases) {
            SCOPED_TRACE(what);
            canvas.rectangle({0, 0}, {100, 100}, colours::white);
            offscreen.render(canvas.finish(), density);
            for (const double left : lefts) canvas.sprite(bar, 0, {left, 50}, {.yscale = 13});
            const Surface pixels = offscreen.render(canvas.finish(), density);
            expect_colour(pixels, Vec2{probe, 10} * density, black);
        }
    }
}

TEST_F(RendererTest, AWaveBendsWhatCameBeforeItAndBaresNoEdge) {
    canvas.rectangle({0, 0}, {50, 100}, {255, 0, 0});
    canvas.wave(Wave::sea, 0);
    canvas.rectangle({80, 0}, {10, 100}, colours::white);
    const Surface pixels = offscreen.render(canvas.finish(), 1);
    constexpr double crest = 67;
    expect_colour(pixels, {50, 0}, black);
    expect_colour(pixels, {50, crest}, red);
    expect_colour(pixels, {0, crest}, red);
    expect_colour(pixels, {80, crest}, white);
}

TEST_F(RendererTest, ALayerIsBentAloneAndLetsWhatIsBehindItShow) {
    canvas.rectangle({0, 0}, {80, 100}, {0, 0, 255});
    canvas.begin_layer();
    canvas.rectangle({0, 0}, {50, 100}, {255, 0, 0});
    canvas.end_layer(Wave::sea, 0);
    const Surface pixels = offscreen.render(canvas.finish(), 1);
    constexpr double crest = 67;
    expect_colour(pixels, {50, 0}, blue);
    expect_colour(pixels, {50, crest}, red);
    expect_colour(pixels, {80, crest}, black);
}

// Square pixels drawn on by SDL's software renderer, as a window's are on a machine without a GPU. SDL keeps
// some pixels that are drawn from in a code of its own, and those must be locked before they are touched; in
// memory that is not its own, as here, it keeps them as they are too, so that it can still draw on them.
struct Screen {
    explicit Screen(int length, bool must_lock = false) : side(length) {
        if (!must_lock) return;
        SDL_SetColorKey(pixels.get(), SDL_TRUE, 0x123456);
        SDL_SetSurfaceRLE(pixels.get(), 1);
        const Surface drawn_onto(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGB888));
        SDL_BlitSurface(pixels.get(), nullptr, drawn_onto.get(), nullptr);
    }

    int side;
    std::vector<Uint32> memory = std::vector<Uint32>(static_cast<std::size_t>(side) * side);
    Surface pixels{
        SDL_CreateRGBSurfaceWithFormatFrom(memory.data(), side, side, 32, side * 4, SDL_PIXELFORMAT_RGB888)};
    Device device{SDL_CreateSoftwareRenderer(pixels.get())};
};

// What a renderer's target holds, once all that it was asked to draw is drawn.
Surface read_back(SDL_Renderer* device, int width, int height) {
    const Surface pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_RGB888, pixels->pixels, pixels->pitch);
    return Surface(SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_RGB24, 0));
}

bool same_pixels(const Surface& one, const Surface& other) {
    return std::memcmp(one->pixels, other->pixels, static_cast<std::size_t>(one->pitch) * one->h) == 0;
}

// Where the pixels are the view's size, the game blends and bends them where they lie, and SDL the frame's;
// pixels that must be locked are locked only while the game draws. At density 2 the post's blue end is wide
// enough to be an opaque patch.
TEST_F(RendererTest, PixelsOfTheViewsSizeShowWhatAFrameWouldHold) {
    for (const int density : {1, 2}) {
        for (const bool must_lock : {false, true}) {
            const Screen screen(100 * density, must_lock);
            ASSERT_EQ(SDL_MUSTLOCK(screen.pixels) != 0, must_lock);
            Renderer renderer(screen.device.get(), folder, screen.pixels.get());

            for (const bool bent : {false, true}) {
                SCOPED_TRACE(testing::Message() << "density " << density << (must_lock ? ", locked" : "")
                                                << (bent ? ", bent" : ", flat"));
                canvas.rectangle({0, 0}, {70, 100}, {255, 0, 0});
                canvas.sprite(post, 0, {-11, 40});
                if (bent) canvas.wave(Wave::sea, 120);
                canvas.sprite(post, 0, {50, 60});
                canvas.rectangle({80, 0}, {10, 100}, colours::white);
                const Picture picture = canvas.finish();
                ASSERT_TRUE(renderer.draw_directly(picture, density));
                const Surface shown = read_back(screen.device.get(), screen.side, screen.side);
                EXPECT_EQ(screen.pixels->locked, 0);
                renderer.draw(picture, density);
                EXPECT_TRUE(same_pixels(shown, read_back(screen.device.get(), screen.side, screen.side)));
            }
        }
    }
}

TEST_F(RendererTest, AFadedSpriteWithClearPartsIsBlendedWhereverItShows) {
    for (const int density : {1, 2}) {
        SCOPED_TRACE(density);
        canvas.rectangle({0, 0}, {100, 100}, colours::white);
        canvas.sprite(post, 0, {50, 10}, {.alpha = 0.5});
        const Surface pixels = offscreen.render(canvas.finish(), density);
        const auto probe = [&](double x, Uint32 colour) {
            expect_colour(pixels, Vec2{50 + x, 14} * density, colour);
        };
        probe(5, white);
        probe(11, 0xffbfbf);
        probe(15, 0x8080ff);
    }
}

// The post over a plain background, drawn whole by SDL's software renderer alone.
Surface drawn_by_sdl(const fs::path& page, SDL_Rect cel, int side, std::span<const SDL_Point> corners,
                     Uint8 alpha) {
    const Surface frame(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGB888));
    const Device device(SDL_CreateSoftwareRenderer(frame.get()));
    const Surface loaded(IMG_Load(page.c_str()));
    const Surface pixels(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    const Texture sheet(SDL_CreateTextureFromSurface(device.get(), pixels.get()));
    SDL_SetRenderDrawColor(device.get(), 40, 160, 220, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(device.get());
    SDL_SetTextureBlendMode(sheet.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(sheet.get(), alpha);
    for (const SDL_Point corner : corners) {
        const SDL_Rect onto{corner.x, corner.y, cel.w, cel.h};
        SDL_RenderCopy(device.get(), sheet.get(), &cel, &onto);
    }
    return read_back(device.get(), side, side);
}

// The game blends a sprite itself onto pixels it can reach, and a faded one onto a frame read back, and SDL
// blends it in patches where the game reaches nothing, as with a GPU: all to the very pixels that SDL would
// blend it whole to, faded or not, whole or cut by the edge, and at density 2 with an opaque patch.
TEST_F(RendererTest, ASpriteBlendedByHandOrInPatchesIsTheSameAsWhole) {
    for (const int density : {1, 2}) {
        const Screen screen(100 * density);
        Renderer renderer(screen.device.get(), folder, screen.pixels.get());
        Renderer out_of_reach(screen.device.get(), folder);
        const std::array corners{SDL_Point{-11, 40}, SDL_Point{50, 60}};
        std::array<SDL_Point, corners.size()> in_pixels{};
        std::ranges::transform(corners, in_pixels.begin(), [&](SDL_Point at) {
            return SDL_Point{at.x * density, at.y * density};
        });

        for (const double alpha : {0.1, 0.5, 0.9, 1.0}) {
            SCOPED_TRACE(testing::Message() << "density " << density << ", alpha " << alpha);
            canvas.rectangle({0, 0}, {100, 100}, {40, 160, 220});
            for (const SDL_Point at : corners)
                canvas.sprite(post, 0, {at.x * 1.0, at.y * 1.0}, {.alpha = alpha});
            const Picture picture = canvas.finish();
            const auto alpha_byte = static_cast<Uint8>(std::lround(alpha * SDL_ALPHA_OPAQUE));
            const Surface by_sdl =
                drawn_by_sdl(page(density), post_cel(density), screen.side, in_pixels, alpha_byte);
            ASSERT_TRUE(renderer.draw_directly(picture, density));
            EXPECT_TRUE(same_pixels(read_back(screen.device.get(), screen.side, screen.side), by_sdl));
            renderer.draw(picture, density);
            EXPECT_TRUE(same_pixels(read_back(screen.device.get(), screen.side, screen.side), by_sdl));
            ASSERT_TRUE(out_of_reach.draw_directly(picture, density));
            EXPECT_TRUE(same_pixels(read_back(screen.device.get(), screen.side, screen.side), by_sdl));
        }
    }
}

// Each goes the cheapest way that reaches the pixels it lands on: the game's own blending where they lie, the
// game's on a part of a frame read back for a faded sprite, and otherwise SDL's. Whole or cut by the edge, a
// sprite is cropped to what shows first.
TEST_F(RendererTest, EachSpriteIsBlendedTheCheapestWayThatReachesItsPixels) {
    const Screen screen(100);
    Renderer reaching(screen.device.get(), folder, screen.pixels.get());
    Renderer out_of_reach(screen.device.get(), folder);
    const struct {
        const char* what;
        Renderer& renderer;
        bool directly;
        int density;
        int by_sdl;
        int in_place;
        int on_read_back;
    } cases[] = {
        {"straight onto pixels that the game reaches", reaching, true, 1, 0, 4, 0},
        {"straight onto pixels of another size", reaching, true, 2, 4, 0, 0},
        {"where the game reaches nothing, as with a GPU", out_of_reach, true, 1, 4, 0, 0},
        {"onto a frame", reaching, false, 1, 2, 0, 2},
    };
    for (const auto& [what, renderer, directly, density, by_sdl, in_place, on_read_back] : cases) {
        SCOPED_TRACE(what);
        canvas.rectangle({0, 0}, {100, 100}, {40, 160, 220});
        for (const double alpha : {1.0, 0.5}) {
            canvas.sprite(post, 0, {20, 20}, {.alpha = alpha});
            canvas.sprite(post, 0, {-11, 60}, {.alpha = alpha});
        }
        canvas.sprite(post, 0, {50, 50}, {.xscale = -1}); // SDL's alone, whole
        const Picture picture = canvas.finish();
        if (directly)
            ASSERT_TRUE(renderer.draw_directly(picture, density));
        else
            renderer.draw(picture, density);
        EXPECT_EQ(renderer.blended_by(Blender::sdl), by_sdl);
        EXPECT_EQ(renderer.blended_by(Blender::game_in_place), in_place);
        EXPECT_EQ(renderer.blended_by(Blender::game_on_read_back), on_read_back);
    }
}

TEST_F(RendererTest, AMissingOrDamagedSheetIsNamed) {
    canvas.sprite(bar, 0, {50, 50});
    const Picture picture = canvas.finish();
    const auto names = [](const char* place) {
        return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(place));
    };
    fs::remove(folder / "sheets/1x/test.0.png");
    EXPECT_THAT([&] { offscreen.render(picture, 1); }, names("1x/test.0.png"));
    std::ofstream(folder / "sheets/2x/test.atlas", std::ios::app) << "bar 1 0 3\n";
    EXPECT_THAT([&] { offscreen.render(picture, 2); }, names("2x/test.atlas:3"));
}

} // namespace
} // namespace sorvane::sdl
