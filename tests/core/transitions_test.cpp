/*
 * Judges screen transitions by what ends up black in the drawn picture, not by their inner state.
 * A grid of points is tested against each draw command, and the share that is covered tells
 * whether the view is hidden, clear or in between. Each test starts a transition, runs a number of
 * frames and measures that share again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "art/core/transitions.h"
#include "baked/sounds.h"
#include "core/transitions/transitions.h"
#include "platform/graphics/picture.h"
#include "support/scene.h"

namespace sorvane {
namespace {

// Both areas exclude their far edges, so neighbouring blocks meet without overlapping. Sprites are
// matched by address, and one other than the full black block hides nothing here.
bool blacks_out(const DrawCommand& command, Vec2 point) {
    const auto holds = [&](Vec2 at, Vec2 size) {
        return point.x >= at.x && point.x < at.x + size.x && point.y >= at.y && point.y < at.y + size.y;
    };
    if (const auto* fill = std::get_if<DrawRectangle>(&command)) {
        return fill->colour == colours::black && holds(fill->at, fill->size);
    }
    const auto* block = std::get_if<DrawSprite>(&command);
    return block && block->sprite == &spr_trans_black && holds(block->at, {48, 48});
}

bool hidden(const Picture& picture, Vec2 point) {
    return std::ranges::any_of(picture.commands, [&](const auto& drawn) { return blacks_out(drawn, point); });
}

// Of points spread over the whole view, its edges included.
double share_hidden(Scene& scene) {
    constexpr int steps = 24;
    const Picture picture = scene.world().draw();
    int count = 0;
    for (int row = 0; row <= steps; ++row) {
        for (int column = 0; column <= steps; ++column) {
            // Using the size less one keeps the last row and column inside the picture, as its far
            // edge is excluded.
            count +=
                hidden(picture, {(picture.size.x - 1) * column / steps, (picture.size.y - 1) * row / steps});
        }
    }
    // There are 25 * 25 = 625 points. A full or empty count divides to exactly 1 or 0, which lets
    // the tests compare with equality.
    return count / std::pow(steps + 1, 2);
}

TEST(Transitions, EachHasFinishedByTheTimeItsCallerMovesOn) {
    const struct {
        const char* name;
        void (Transitions::*run)();
        double hidden_after;
        int frames;
    } transitions[] = {
        {"cover", &Transitions::cover_with_blocks, 1, 72},
        {"cover inward", &Transitions::cover_with_blocks_inward, 1, 72},
        {"spinning cover", &Transitions::cover_with_spinning_blocks, 1, 90},
        {"wipe out from right", &Transitions::wipe_out_from_right, 1, 30},
        {"wipe out from left", &Transitions::wipe_out_from_left, 1, 30},
        {"reveal", &Transitions::reveal_with_blocks, 0, 72},
        {"spinning reveal", &Transitions::reveal_with_spinning_blocks, 0, 90},
        {"wipe in from right", &Transitions::wipe_in_from_right, 0, 30},
        {"wipe in from left", &Transitions::wipe_in_from_left, 0, 30},
    };
    for (const auto& transition : transitions) {
        SCOPED_TRACE(transition.name);
        Scene scene({"."});
        Transitions& director = scene.start().the<Transitions>();
        // A corner away from the origin makes the result depend on the transition following the
        // view.
        director.set_view_corner({700, 300});
        (director.*transition.run)();
        // Before any frame has run, a cover must still show everything and a reveal must already
        // hide everything.
        EXPECT_EQ(share_hidden(scene), 1 - transition.hidden_after);
        scene.run(transition.frames);
        EXPECT_EQ(share_hidden(scene), transition.hidden_after);
    }
}

TEST(Transitions, ALevelOpensFromBlackAroundTheHeroAndLeavesNothingBehind) {
    Scene scene(Scene::hall());
    scene.run(12);
    EXPECT_EQ(share_hidden(scene), 1);
    EXPECT_EQ(scene.stand_ins.audio.plays(snd_transition_in), 1);

    scene.run(20);
    const Picture picture = scene.world().draw();
    // The hero's position is in the room and the picture starts at the view's corner, hence the
    // subtraction. He is visible while the middle is still black, so the opening is centred on
    // him.
    EXPECT_FALSE(hidden(picture, scene.hero().position() - scene.world().view_corner()));
    EXPECT_TRUE(hidden(picture, picture.size / 2));
    EXPECT_TRUE(scene.run_until([&] { return scene.count<BlockGrid>() == 0; }, {}, 120));
}

TEST(Transitions, AWipeRunsOnceInARoomAndReplacesTheOneBefore) {
    Scene scene({"."});
    Transitions& director = scene.start().the<Transitions>();
    director.wipe_in_from_right();
    scene.run(10);
    director.wipe_out_from_right();
    // This wipe has already run in the room, so the call must do nothing. Had it started again,
    // the view would be black at once.
    director.wipe_in_from_right();
    EXPECT_EQ(share_hidden(scene), 0);
    scene.run(47);
    EXPECT_EQ(share_hidden(scene), 1);
    // The finished wipe stays black up to its 48th frame and is then removed.
    scene.run(1);
    EXPECT_EQ(share_hidden(scene), 0);
}

} // namespace
} // namespace sorvane
