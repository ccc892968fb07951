/*
 * Pins down how the hero moves: jump heights, walls and overhangs, riding, climbing, platforms,
 * death and restart. The helpers build rooms as rows of characters, 32 pixels to a tile with S as
 * the starting place, and in_rock looks for terrain under his box. Many tests repeat one move with
 * slightly shifted timing, because a collision may fail at a single offset and hold at its
 * neighbours. y grows downwards, so a negative vspeed means rising.
 */
#include <gtest/gtest.h>

#include "baked/sounds.h"
#include "core/stage/checkpoint.h"
#include "support/scene.h"

namespace sorvane {
namespace {

// The greatest rise above the take-off point and the number of frames until he is back at that
// height.
struct Flight {
    double height = 0;
    int frames = 0;
};

Flight jump(Scene& scene, int frames_held) {
    const double take_off = scene.hero().y;
    Flight flight;
    // The body has to run before the test: at first he stands at the take-off height, and the loop
    // would end at once.
    do {
        // The count goes up after the comparison, so frames_held of 1 holds the key for the first
        // frame and no longer.
        scene.run(1, flight.frames++ < frames_held ? Keys{Key::space} : Keys{});
        flight.height = std::max(flight.height, take_off - scene.hero().y);
    } while (scene.hero().y < take_off && flight.frames < 200);
    return flight;
}

// Whether any terrain lies under his box.
bool in_rock(Scene& scene) {
    const Box body = scene.hero().box();
    // The box includes its last pixel. Standing on a floor at y 512 his bottom is 511, and 511 /
    // 32 cuts down to row 15, so the floor itself does not count.
    for (int row = body.top / tile_size; row <= body.bottom / tile_size; ++row) {
        for (int column = body.left / tile_size; column <= body.right / tile_size; ++column) {
            if (scene.world().tiles().solid_tile(column, row)) return true;
        }
    }
    return false;
}

// A ledge that ends at x 192, two tiles above a long floor.
std::vector<std::string> ledge() {
    auto rows = Scene::hall();
    rows[14].replace(0, 6, "##S###");
    rows[15].replace(0, 6, "######");
    // Fills the old starting place in the floor; the S on the ledge replaces it.
    rows[16][2] = '#';
    return rows;
}

// A pillar from the ceiling to a tile above the floor, its left side at x 320.
std::vector<std::string> low_pillar() {
    auto rows = Scene::hall();
    // Rows 0 to 14 end at y 480, which leaves one tile free above the floor at 512.
    for (std::size_t row = 0; row < 15; ++row) rows[row][10] = '#';
    return rows;
}

TEST(Hero, JumpsAsHighAndAsLongAsTheLevelsAssume) {
    // Holding for 99 frames outlasts each of these flights and gives the full jump, while 1 is a
    // mere tap. The last entry makes the full jump in another room, where he rises 119.3 instead
    // of 51.6.
    const struct {
        const char* room;
        int frames_held;
        double height;
        int frames;
    } jumps[] = {{"Test", 99, 51.6, 32}, {"Test", 1, 16.2, 20}, {"SeaTest", 99, 119.3, 71}};

    for (const auto& expected : jumps) {
        Scene scene(Scene::hall(), expected.room);
        const Flight flight = jump(scene.emerge(), expected.frames_held);
        EXPECT_NEAR(flight.height, expected.height, 0.05) << expected.room;
        EXPECT_EQ(flight.frames, expected.frames) << expected.room;
    }
}

TEST(Hero, StopsFlushAgainstTerrainAndRightWinsOverLeft) {
    Scene scene(Scene::hall());
    scene.emerge().run(40, {Key::left});
    // The wall fills column 0, pixels 0 to 31, so 32 is the first free one.
    EXPECT_EQ(scene.hero().bbox_left(), 32);
    EXPECT_EQ(scene.hero().bbox_bottom(), Scene::floor_y - 1);

    scene.run(500, {Key::left, Key::right});
    // Column 39 is the right wall; his last pixel is the one before it, 1247.
    EXPECT_EQ(scene.hero().bbox_right(), 39 * 32 - 1);
}

TEST(Hero, SlidesOffAnOverhangThatHeSteersInto) {
    auto rows = Scene::hall();
    // Rows 11 and 12 are solid from column 4 to 9, a slab at y 352 to 416 that he jumps against
    // from below and from its side.
    rows[11].replace(4, 6, 6, '#');
    rows[12] = rows[11];
    // Eighteen lengths of jump bring him to the slab at different heights; in each he must be down
    // again within 90 frames.
    for (int frames_held = 12; frames_held < 30; ++frames_held) {
        Scene scene(rows, "SeaTest");
        scene.emerge().run(frames_held, {Key::right, Key::space});
        EXPECT_TRUE(scene.run_until([&] { return scene.hero().on_ground; }, {Key::right}, 90)) << frames_held;
    }
}

// Riding, his head is far above his chest: rock that meets him only there stops him all the same.
TEST(Hero, RidingHeKeepsHisHeadOutOfTheRock) {
    auto rows = Scene::hall();
    for (const int row : {12, 13}) {
        // Solid at y 384 to 448 on both sides, which leaves two tiles above the floor: room for
        // his chest when he rides, not for his head.
        rows[row].replace(1, 5, 5, '#');
        rows[row].replace(16, 23, 23, '#');
    }
    Scene scene(rows);
    scene.place("roravu", {320, Scene::floor_y}, {{"talk", false}}).emerge();
    ASSERT_TRUE(scene.run_until([&] { return scene.hero().riding; }, {Key::right}));

    for (const Key way : {Key::right, Key::left}) {
        EXPECT_FALSE(scene.run_until([&] { return in_rock(scene); }, {way}, 150)) << scene.hero().x;
        // Standing still after 150 frames shows that the rock has stopped him, not that he never
        // got there.
        EXPECT_EQ(scene.hero().hspeed, 0);
    }
}

// Leaping at the corner of a hanging block, then bouncing on under it, he comes up under the rock.
TEST(Hero, RidingHeRisesUnderTheRockNotIntoIt) {
    auto rows = Scene::hall();
    for (const int row : {8, 9}) rows[row].replace(20, 6, 6, '#');
    // Each run-up shifts the point of the leap by a frame of riding, to catch the offsets at which
    // he would clip the corner.
    for (int run_up = 0; run_up < 24; ++run_up) {
        Scene scene(rows);
        scene.place("roravu", {320, Scene::floor_y}, {{"talk", false}}).emerge();
        ASSERT_TRUE(scene.run_until([&] { return scene.hero().riding; }, {Key::right}));
        scene.run(run_up, {Key::right});
        scene.run(1, {Key::right, Key::space});
        EXPECT_FALSE(scene.run_until([&] { return in_rock(scene); }, {Key::right}, 200)) << run_up;
    }
}

// He drops off a ledge beside a block of rock, onto a row of bars that runs on under it.
std::vector<std::string> bars_under_rock() {
    auto rows = Scene::hall();
    // The rock fills columns 15 to 19 down to y 352, exactly where the row of bars begins.
    for (int row = 1; row <= 10; ++row) rows[row].replace(15, 5, 5, '#');
    rows[8].replace(1, 12, "#S##########");
    rows[16][2] = '#';
    return rows;
}

TEST(Hero, HangsFromABarWhereTheGripPutsHimOrNotAtAll) {
    constexpr double bar_y = 352;
    Scene under_rock(bars_under_rock());
    for (int column = 10; column < 20; ++column) under_rock.place("climbing_thing", {column * 32.0, bar_y});
    ASSERT_TRUE(under_rock.emerge().run_until([&] { return under_rock.hero().climbing(); }, {Key::right}));
    under_rock.run(60, {Key::right});
    // He has passed x 480, where the rock starts, while hanging from the bars.
    EXPECT_GT(under_rock.hero().x, 15 * 32);
    // The grip sets his origin 27 below the top of the bar, whatever height he came from.
    EXPECT_EQ(under_rock.hero().y, bar_y + 27);
    EXPECT_FALSE(in_rock(under_rock));

    // Just above the floor, he would hang with his feet in it.
    Scene on_floor(Scene::hall());
    for (int column = 5; column < 10; ++column)
        on_floor.place("climbing_thing", {column * 32.0, Scene::floor_y - 32});
    EXPECT_FALSE(on_floor.emerge().run_until([&] { return on_floor.hero().climbing() || in_rock(on_floor); },
                                             {Key::right}, 120));
    // He has run past the last bar, which ends at 320, so he did meet them all.
    EXPECT_GT(on_floor.hero().x, 10 * 32);
}

TEST(Hero, MayStillJumpJustAfterRunningOffALedge) {
    // Six frames after the edge the jump still counts as one from the ground and leaves the double
    // jump unused; after nine it uses it up.
    for (const auto& [late_by, keeps_double_jump] : {std::pair{6, true}, {9, false}}) {
        auto rows = ledge();
        // Takes away the floor beside the ledge, so that he cannot land before the late press.
        rows[16].replace(6, 10, 10, '.');
        Scene scene(rows);
        scene.emerge().run_until([&] { return !scene.hero().on_ground; }, {Key::right});
        scene.run(late_by, {Key::right});
        scene.run(1, {Key::right, Key::space});
        EXPECT_LT(scene.hero().vspeed, 0);
        EXPECT_EQ(scene.hero().can_double_jump, keeps_double_jump) << late_by;
    }
}

TEST(Hero, APressJustAboveTheGroundWaitsForTheLanding) {
    Scene scene(Scene::hall());
    scene.emerge().run(30, {Key::space});
    // A full jump lasts 32 frames. With 30 held and this one released, the next press comes while
    // he is still just above the floor.
    scene.run(1);
    scene.run(6, {Key::space});
    EXPECT_LT(scene.hero().vspeed, 0);
    EXPECT_TRUE(scene.hero().can_double_jump);
    // Rising again without this sound means that the press was kept for the landing and not spent
    // in the air.
    EXPECT_EQ(scene.stand_ins.audio.plays(snd_double_jump), 0);
}

TEST(Hero, ThePossumGathersSpeedAndJumpsOffWalls) {
    Scene scene(Scene::hall());
    scene.game().possum_mode = true;
    scene.emerge().run(23, {Key::right});
    // One frame makes the difference: still below 47 units after 23 frames, at 48 after 24.
    EXPECT_LT(scene.hero().hspeed, units(47));
    scene.run(1, {Key::right});
    EXPECT_NEAR(scene.hero().hspeed, units(48), tolerance);

    scene.run(200, {Key::right});
    scene.run(24, {Key::right, Key::space});
    EXPECT_TRUE(scene.stand_ins.audio.looping(snd_slide));
    // The key has to be let go for a frame, or the next one would be no new press.
    scene.run(1, {Key::right});
    scene.run(1, {Key::right, Key::space});
    // Away from the wall and upwards, although the right key is still held.
    EXPECT_LT(scene.hero().hspeed, -7);
    EXPECT_LT(scene.hero().vspeed, -7);
}

TEST(Hero, IsHeldBackByTerrainThatHisPlatformPassesThroughAndFallsOff) {
    Scene scene(low_pillar());
    scene.place("lr_platform", {128, 480},
                {{"path_string", "R10|P99"}, {"move_speed", 0.2}, {"touch_to_start", true}});
    scene.emerge().run(30, {Key::right, Key::space});
    scene.run(20);
    ASSERT_TRUE(scene.hero().on_platform());

    // Terrain is checked before each frame is run, so even one frame inside the pillar fails the
    // test.
    for (int frame = 0; frame < 300; ++frame, scene.run(1)) ASSERT_FALSE(in_terrain(scene.hero())) << frame;
    // The platform has gone ten tiles, 128 + 320, through the pillar at x 320 that stops him at
    // 319.
    EXPECT_EQ(scene.named("lr_platform")->x, 448);
    EXPECT_EQ(scene.hero().bbox_right(), 319);
    EXPECT_EQ(scene.hero().bbox_bottom(), Scene::floor_y - 1);
    EXPECT_FALSE(scene.hero().dead);
}

TEST(Hero, NeitherEmergesNorStartsTheMusicOnceHeIsDead) {
    for (const bool emerging : {false, true}) {
        Scene scene(Scene::hall());
        // With Space he has begun to emerge when he dies, without it he is still waiting; neither
        // may go on afterwards.
        scene.start().run(1, emerging ? Keys{Key::space} : Keys{});
        scene.hero().die();
        scene.run(40);
        scene.tap(Key::space);
        scene.run(40);
        EXPECT_FALSE(scene.hero().has_entered);
        EXPECT_TRUE(scene.hero().shows(scene.hero().poses().s_dead));
    }
}

TEST(Hero, RestartsAtTheCheckpointAfterADeathExceptInHardMode) {
    for (const bool hard : {false, true}) {
        Scene scene(Scene::hall());
        scene.place("checkpoint", {256, Scene::floor_y - 96});
        scene.game().hard_mode = hard;
        scene.emerge().run(120, {Key::right});
        // Shifted by 80 both ways from his position, so that the blast takes him in.
        scene.world().create_named("explosion", scene.hero().position() - Vec2{80, 80}, 0);

        ASSERT_EQ(scene.run_until([&] { return scene.hero().dead; }), 1);
        const auto until_restart = scene.run_until([&] { return scene.world().attempt() == 1; });
        // A timeout turns into 0 here, which is far from 174 and fails as well.
        EXPECT_NEAR(until_restart.value_or(0), 174, 1);
        // In hard mode he is back at the start, column 2 and half a tile: 64 + 16 = 80. Otherwise
        // he stands 46 to the right of the checkpoint's 256.
        EXPECT_EQ(scene.hero().position(), (Vec2{hard ? 80.0 : 302.0, 515}));
        EXPECT_FALSE(scene.game().gameover);
    }
}

} // namespace
} // namespace sorvane
