/*
 * Checks the moving dangers: which of them kill, how attached parts keep up with their owner, and
 * how fire sounds, water rises, saws circle and the cupcake snake follows its head. Tests place
 * actors in a plain hall, run a set number of frames and compare positions with figures worked out
 * from 32-pixel tiles.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include <algorithm>

#include "baked/sounds.h"
#include "movers/hazards/cupcake_snake.h"
#include "movers/hazards/rising_water.h"
#include "routes.h"

namespace sorvane {
namespace {

TEST(MovingHazards, KillWhoeverWalksIntoThem) {
    const struct {
        const char* kind;
        Vec2 at;
        bool deadly;
        const char* room = "Test";
        bool hard = false;
    } cases[] = {
        {"tall_spiky_block", {256, 352}, true},
        {"wide_spiky_block", {256, 448}, true},
        {"wide_spiky_block", {256, 448}, false, "Level49"}, // spiked on top only
        {"saw", {256, 448}, true},
        {"spiked_ball", {256, 478}, true},
        {"cupcake_snake_body", {256, 480}, true},
        {"big_fire", {256, 512}, true},
        {"big_fire_bottom", {256, 400}, true},
        {"big_fire_smoke", {256, 512}, false},
        {"rising_water", {256, 480}, true},
        {"rising_water_bottom", {256, 480}, true},
        {"fire", {256, 480}, false},
        {"fire", {256, 480}, true, "Test", true},
    };

    // He runs right for at most 150 frames, and run_until() gives no value if he survives them.
    // The harmless rows matter as much as the deadly ones: smoke never kills here, plain fire does
    // so only in hard mode, and in Level49 the wide block's side is harmless.
    for (const auto& [kind, at, deadly, room, hard] : cases) {
        Scene scene(Scene::hall(), room);
        scene.place(kind, at).game().hard_mode = hard;
        scene.emerge();
        EXPECT_EQ(scene.run_until([&] { return scene.hero().dead; }, {Key::right}, 150).has_value(), deadly)
            << kind << " in " << room;
    }
}

TEST(SpikyBlock, CarriesItsSpikes) {
    Scene scene(Scene::hall());
    scene.place("tall_spiky_block", {640, 128}, route("R3", 0.3)).start().run(30);
    // The spikes are a separate actor. After 30 frames the block has moved more than a tile, so
    // the offset holds only if they move with it.
    EXPECT_EQ(scene.named("tall_block_spikes")->position(),
              scene.named("tall_spiky_block")->position() - (Vec2{12, 12}));
}

TEST(FireWall, IsStillHeardAfterHisFirstJumpAndLouderWhenNearer) {
    Scene scene(Scene::hall());
    scene.place("side_fire", {800, 0}).emerge().run(12);
    EXPECT_TRUE(scene.stand_ins.audio.looping(snd_fire));
    // The loop is already playing at this distance, but with no volume.
    EXPECT_EQ(scene.stand_ins.audio.gain(snd_fire), 0);

    const Actor& fire = *scene.named("side_fire");
    // The distance that counts is the gap between the facing edges, not between the positions. At
    // about 252 pixels the gain is half.
    scene.run_until([&] { return fire.bbox_left() - scene.hero().bbox_right() < 252; }, {Key::right});
    scene.run(24);
    EXPECT_NEAR(scene.stand_ins.audio.gain(snd_fire), 0.5, 0.02);
}

TEST(RisingWater, WaitsForTheBigButtonAndRisesOnce) {
    Scene scene(Scene::hall());
    scene.place("rising_water", {0, 800}, route("U2", 0.2, {waiting}));
    scene.place("rising_water_bottom", {0, 832}, route("U2", 0.2, {waiting}));
    scene.place("big_button", {192, 480}).emerge();
    EXPECT_EQ(scene.named("rising_water")->y, 800);

    scene.run(25, {Key::right});
    scene.run(30, {Key::right, Key::space});
    scene.run(200);
    // Two tiles up from 800 is 736. The climb takes 2 * 0.2 * 60 = 24 frames, so the 200 would
    // also show a second rise.
    EXPECT_EQ(scene.named("rising_water")->y, 736);
    EXPECT_EQ(scene.named("rising_water_bottom")->box(), (Box{0, 768, 1279, 768 + 571}));
}

TEST(RisingWater, LiftsFloatersByTheirMiddleAndLeavesOtherCratesBehind) {
    Scene scene(Scene::hall());
    scene.place("rising_water", {600, 544}, route("U8", 0.2));
    scene.place("big_crate", {640, 448}, {{"floater", true}})
        .place("huge_fake_crate", {768, 416}, {{"floater", true}});
    scene.place("crate", {1100, 480}).run(200);
    // The water climbs from 544 by 8 * 32 to 288, and floaters of different sizes both have their
    // centres on that line.
    EXPECT_EQ(scene.named("big_crate")->centre().y, 288);
    EXPECT_EQ(scene.named("huge_fake_crate")->centre().y, 288);
    EXPECT_NEAR(scene.named("crate")->y, 480, 1);
}

TEST(Saw, CirclesTheHubThatMadeIt) {
    Scene scene(Scene::hall());
    scene.place("rotator", {640, 224},
                {{"object_to_rotate", "saw"}, {"chain_length", 6.0}, {"rotate_speed", 50.0}});
    const Actor& saw = *scene.start().named("saw");
    const Vec2 hub = scene.named("rotator")->centre();
    const Vec2 above = saw.centre() - hub;

    scene.run(180);
    // Only the rotator was placed, so all four saws come from it.
    EXPECT_EQ(scene.count("saw"), 4);
    // This is a quarter turn: an offset of (x, y) becomes (-y, x), so a saw straight above the hub
    // ends level with it on the right.
    EXPECT_NEAR(saw.centre().x - hub.x, -above.y, 0.01);
    EXPECT_NEAR(saw.centre().y - hub.y, above.x, 0.01);
}

TEST(CupcakeSnake, EachSegmentRepeatsTheHeadSixFramesAfterItsNeighbour) {
    Scene scene(Scene::hall());
    scene.place("cupcake_snake", {640, 400}, {{"left", false}, {"length", 3.0}, {"delay", 0.5}});
    scene.game().hard_mode = true;
    scene.start();

    // The third segment looks back 3 * 6 = 18 frames, so 18 resting heights go in before the first
    // frame. A longer snake needs six more for each segment.
    std::vector<double> head_heights(18, 400);
    for (int frame = 0; frame < 600; ++frame) {
        scene.run(1);
        head_heights.push_back(scene.the<CupcakeSnake>().y);
        std::size_t place = 0;
        for (const auto& segment : scene.world().all<CupcakeSnakeBody>()) {
            ++place;
            // Segments must come in order from the head, as their place sets both the column and
            // the delay. The arithmetic is unsigned and would wrap past 20 segments.
            ASSERT_EQ(segment.x, 640 - 32 * place);
            ASSERT_EQ(segment.y, head_heights[head_heights.size() - 1 - 6 * place]);
        }
        // Without this count, a snake with no segments would pass the loop above.
        ASSERT_EQ(place, 3u);
    }
    EXPECT_EQ(std::ranges::min(head_heights), 400 - 5 * 32);
}

} // namespace
} // namespace sorvane
