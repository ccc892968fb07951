/*
 * Runs the hopping enemies in small scenes and checks how far they travel and on which frame they
 * act. Each test builds its own Scene, places its subject by name, steps the frames and reads the
 * live instance through a reference. The helpers range_over and frames_to_next both advance the
 * scene, so each later frame count starts where the step before it stopped. y grows downward, so
 * the least y is the top of a hop and a negative vspeed is a rise.
 */
#include <gtest/gtest.h>

#include "baked/sounds.h"
#include "enemies/hoppers/fries.h"
#include "enemies/hoppers/icecream.h"
#include "enemies/hoppers/loaf.h"
#include "enemies/hoppers/pizza_punk.h"
#include "fixtures.h"

namespace sorvane {
namespace {

TEST(Hoppers, CoverTheirLedgeAndNeverLeaveIt) {
    const struct {
        const char* kind;
        double height;
        const char* room;
        bool hard_mode;
        double hop_height;
    } hoppers[] = {
        {"idiot_icecream", 64, "Test", false, 52},
        {"idiot_icecream", 64, "SeaTest", false, 104},
        {"freaky_fries", 48, "Test", false, 31},
        {"freaky_fries", 48, "SeaTest", true, 43},
    };

    for (const auto& given : hoppers) {
        SCOPED_TRACE(std::string(given.kind) + " in " + given.room);
        Scene scene(hall_with_shelf(), given.room);
        scene.game().hard_mode = given.hard_mode;
        const Vec2 start = on_shelf(800, given.height);
        const Range range = range_over(scene, scene.place(given.kind, start).start().the<Hopper>(), 6000);
        EXPECT_NEAR(range.least.x, 639, 3);
        EXPECT_NEAR(range.most.x, 926, 5);
        EXPECT_NEAR(start.y - range.least.y, given.hop_height, 3);
        // Exact, unlike the checks above: sinking even a pixel into the shelf, or dropping off its
        // end, would raise the greatest y.
        EXPECT_EQ(range.most.y, start.y);
    }
}

TEST(Icecream, OpensByThrowingItsScoopAndCatchingIt) {
    Scene scene(Scene::hall());
    scene.place("idiot_icecream", on_floor(600, 64)).start();
    EXPECT_EQ(frames_to_next(scene, "idiot_icecream_scoop"), 59);
    // The scoop is read by reference, so the range must stop at 46 frames: the single frame run
    // after it leaves no scoop to read.
    const Range range = range_over(scene, scene.the<IdiotIcecreamScoop>(), 46);
    EXPECT_EQ(range.most - range.least, (Vec2{0, 96}));
    scene.run(1);
    EXPECT_EQ(scene.count<IdiotIcecreamScoop>(), 0);
    EXPECT_EQ(scene.run_until([&] { return scene.the<Hopper>().vspeed < 0; }), 36);
}

TEST(Fries, SleepUntilHeComesNearAtTheirHeight) {
    Scene scene(Scene::hall());
    scene.place("freaky_fries", on_floor(400, 48), {{"sleeping", true}}).start();
    const FreakyFries& fries = scene.the<FreakyFries>();
    scene.run(3 * 42);
    EXPECT_EQ(scene.stand_ins.audio.plays(snd_snore), 2);

    ASSERT_TRUE(scene.emerge().run_until([&] { return !fries.sleeping; }, {Key::right}));
    EXPECT_NEAR(gap_between(fries.box(), scene.hero().box()), 130, 12);
    EXPECT_EQ(scene.count<SnoozeZ>(), 0);
    EXPECT_EQ(scene.count<Exclamation>(), 1);
    scene.run(30);
    // He came from the left, so a negative hspeed means that they now head towards him.
    EXPECT_LT(fries.hspeed, 0);
    EXPECT_EQ(scene.count<Exclamation>(), 0);
}

TEST(Fries, AFallingHugeCrateFlattensThem) {
    for (const bool sleeping : {false, true}) {
        Scene scene(Scene::hall());
        scene.place("freaky_fries", on_floor(600, 48), {{"sleeping", sleeping}})
            .place("huge_crate", {590, 300});
        EXPECT_TRUE(scene.run_until([&] { return scene.count<FreakyFries>() == 0; }, {}, 90));
        EXPECT_EQ(scene.stand_ins.audio.plays(snd_splat), 1);
    }
}

TEST(PizzaPunk, LeapsStraightUpAndRestsLessInHardMode) {
    for (const auto& [hard_mode, rest] : {std::pair{false, 53}, {true, 29}}) {
        Scene scene(Scene::hall());
        scene.game().hard_mode = hard_mode;
        // The splash setting follows hard mode, so one loop covers both: a single splash when it
        // is set and silence when it is not.
        const Hopper& punk =
            scene.place("pizza_punk", on_floor(600, 48), {{"splash", hard_mode}}).start().the<Hopper>();
        const Range range = range_over(scene, punk, 120);
        EXPECT_EQ(range.least.x, range.most.x);
        EXPECT_NEAR(range.most.y - range.least.y, 189, 2);
        // The 120 frames above may end in mid leap. Waiting for the ground first makes the count
        // below span a whole rest.
        ASSERT_TRUE(scene.run_until([&] { return punk.on_ground; }));
        EXPECT_EQ(scene.stand_ins.audio.plays(snd_splash), hard_mode ? 1 : 0);
        EXPECT_EQ(scene.run_until([&] { return punk.vspeed < 0; }), rest);
    }
}

// In "Test" one hop covers about 101. From x 750 a first hop lands near 649, still on the shelf
// that begins at 640; a second would end near 548, so the loaf turns after one although max_hops
// is 2.
TEST(Loaf, HopsOutAndBackAndEndsStackedAsItBegan) {
    const struct {
        const char* room;
        double start_x;
        double max_hops;
        double furthest;
    } trains[] = {
        {"Test", 900, 1, 101},
        {"Test", 900, 2, 202},
        {"Test", 750, 2, 101}, // the ledge turns it early
        {"SeaTest", 930 - 32, 1, 313},
    };

    for (const auto& given : trains) {
        SCOPED_TRACE(given.furthest);
        Scene scene(hall_with_shelf(), given.room);
        const Vec2 start = on_shelf(given.start_x, 40);
        const LazyLoaf& loaf =
            scene.place("lazy_loaf", start, {{"max_hops", given.max_hops}}).start().the<LazyLoaf>();
        ASSERT_TRUE(scene.run_until([&] { return loaf.facing == Side::right; }));
        EXPECT_NEAR(start.x - loaf.x, given.furthest, 2);
        ASSERT_TRUE(scene.run_until([&] { return loaf.facing == Side::left; }));
        scene.run(24);

        double expected_x = start.x;
        // Pieces must be visited from left to right, since the expected x only grows: 900, 906,
        // 912 and so on for a loaf begun at 900.
        for (const LoafPiece& piece : scene.world().all<LoafPiece>()) {
            EXPECT_NEAR(piece.x, expected_x, 0.01);
            EXPECT_EQ(piece.y, start.y);
            expected_x += 6;
        }
    }
}

} // namespace
} // namespace sorvane
