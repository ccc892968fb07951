/*
 * Checks what a canvas records instead of what ends up on a screen: drawing calls go in, finish
 * hands out a picture, and the places of its sprite commands are compared. World places become
 * view places by taking away the origin.
 */
#include "platform/graphics/canvas.h"
#include "platform/graphics/sprite.h"

#include <gmock/gmock.h>

namespace sorvane {
namespace {

using testing::ElementsAre;

constexpr Vec2 view{960, 540};
constexpr Sprite plank{.name = "plank", .width = 400, .height = 20, .frames = 3};
constexpr int advances[] = {10, 20, 7};
constexpr Sprite letters{
    .name = "letters", .height = 30, .frames = 3, .glyphs = U"Aé ", .advances = advances};

std::vector<Vec2> sprite_places(const Picture& picture) {
    // In drawing order, which the tests compare as well; commands of other kinds are passed over.
    std::vector<Vec2> places;
    for (const DrawCommand& command : picture.commands) {
        if (const auto* sprite = std::get_if<DrawSprite>(&command)) places.push_back(sprite->at);
    }
    return places;
}

TEST(Canvas, LeavesOutOnlyWhatCannotReachTheView) {
    // The view spans 1000 to 1960. Mirrored, the plank at 2100 reaches back to 1700; turned by 90,
    // the one at 800 reaches up to 400, inside the height of 540.
    const struct {
        const char* what;
        Vec2 at;
        Look look;
        bool shown;
    } cases[] = {
        {"far left", {500, 100}, {}, false},
        {"overhanging the left edge", {580, 100}, {}, true},
        {"stretched into view", {500, 100}, {.xscale = 2}, true},
        {"beyond the right edge", {2100, 100}, {}, false},
        {"mirrored back into view", {2100, 100}, {.xscale = -1}, true},
        {"swung up into view", {1100, 800}, {.angle = 90}, true},
        {"transparent", {1100, 100}, {.alpha = 0}, false},
    };
    for (const auto& [what, at, look, shown] : cases) {
        Canvas canvas(view);
        canvas.set_origin({1000, 0});
        canvas.sprite(plank, 0, at, look);
        EXPECT_EQ(!canvas.finish().commands.empty(), shown) << what;
    }
}

TEST(Canvas, RepeatsABackdropOverTheViewFromAnywhere) {
    // The three starts differ by multiples of the plank's 400, so they give the same tiles: 100 -
    // 1250 = -1150, and two planks on is -350, the first to reach the view.
    for (const double x : {-3900.0, 100.0, 8100.0}) {
        Canvas canvas(view);
        canvas.set_origin({1250, 0});
        canvas.repeat(plank, 0, {x, 60}, true, false);
        EXPECT_THAT(sprite_places(canvas.finish()),
                    ElementsAre(Vec2{-350, 60}, Vec2{50, 60}, Vec2{450, 60}, Vec2{850, 60}));
    }
}

TEST(Canvas, AlignsEachLineOfTextByItsWidth) {
    const Font font(letters, 2);
    EXPECT_EQ(font.width(""), 0);
    EXPECT_EQ(font.width("A?\xc3"), 10) << "unknown and broken characters take no room";
    // The widest line counts: 10 + 20 and a gap of 2 between the letters.
    EXPECT_EQ(font.width("A\nAé"), 32);

    Canvas canvas(view);
    // Lines of 32 and 10 centred on 100 start at 84 and 95, and the é follows at 84 + 10 + 2 = 96.
    // Two lines of 30 that end at 100 start at 40 and 70.
    canvas.text(font, "Aé\nA", {100, 100}, {.align = Align::centre, .vertical = VerticalAlign::bottom});
    EXPECT_THAT(sprite_places(canvas.finish()), ElementsAre(Vec2{84, 40}, Vec2{96, 40}, Vec2{95, 70}));
}

TEST(Canvas, ASnapshotDrawnAtTheViewCornerShowsWhatWasOnScreen) {
    Canvas canvas(view);
    canvas.set_origin({1000, 200});
    canvas.sprite(plank, 0, {1100, 250});
    const Picture snapshot = canvas.finish();

    // The snapshot already holds view places, 1100 - 1000 and 250 - 200, so drawing it at the new
    // origin must leave them unchanged.
    canvas.set_origin({30, 40});
    canvas.picture(snapshot, {30, 40});
    EXPECT_THAT(sprite_places(canvas.finish()), ElementsAre(Vec2{100, 50}));
}

} // namespace
} // namespace sorvane
