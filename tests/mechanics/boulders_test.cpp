/*
 * Runs boulder generators in a small hall, frame by frame, and checks when boulders drop, what
 * stops or removes them and what they do to stones and to the hero. Most tests let a generator
 * make the boulder; one creates it directly to give it a speed of its own.
 */
#include <gtest/gtest.h>

#include "baked/sounds.h"
#include "fixtures.h"
#include "mechanics/boulders/boulder_generator.h"

namespace sorvane {
namespace {

// Starts the boulder well to the right of what the tests put in its way: it appears 64 px right of
// its generator, so at x 764, and rolls left after landing.
Scene& roll_left(Scene& scene) {
    return scene.place("boulder_generator", {700, 200}, {flag("ground_go_left"), set("frequency", 60)});
}

TEST(BoulderGenerator, DropsOneAtOnceAndThenAtTheModesPace) {
    // Hard mode shortens the 360 frames by an amount that depends on the room: to 324 in Test
    // (nine tenths) and to 216 in Level38 (six tenths).
    const struct {
        const char* room;
        Mode mode;
        int period;
    } cases[] = {{"Level38", Mode::normal, 360}, {"Test", Mode::hard, 324}, {"Level38", Mode::hard, 216}};
    for (const auto& [room, mode, period] : cases) {
        Scene scene(Scene::hall(), room);
        in_mode(scene.place("boulder_generator", {500, 0}), mode);
        // The first boulder falls at once, so the wait for a count of two is the interval itself.
        EXPECT_EQ(frames_until_count(scene, "boulder", 2), period);
        EXPECT_EQ(scene.the<Boulder>().x, 564);
        EXPECT_EQ(scene.the<Boulder>().bbox_bottom(), floor_y - 1);
    }
}

TEST(Boulder, LandsWithOneThumpStirsStonesAndRollsOverTheHero) {
    Scene scene(Scene::hall());
    roll_left(scene).place("bounce_stones", on_floor(640));
    // The stones rest at floor_y - 32, so passing floor_y - 40 proves the landing threw them up;
    // 30 frames later they must be back.
    ASSERT_TRUE(scene.run_until([&] { return scene.named("bounce_stones")->y < floor_y - 40; }));
    scene.emerge().run(30);
    EXPECT_EQ(scene.named("bounce_stones")->y, floor_y - 32);
    EXPECT_TRUE(dies(scene));
    EXPECT_DOUBLE_EQ(scene.the<Boulder>().hspeed, -units(25));
    EXPECT_EQ(scene.stand_ins.audio.plays(snd_big_thud), 1);
}

TEST(Boulder, IsHaltedByTerrainWallsAndStops) {
    const struct {
        const char* kind;
        Vec2 at;
        double x;
    } cases[] = {{"boulder_stop", on_floor(300, 128), 364}, {"locked_block", on_floor(300), 370}};
    for (const auto& [kind, at, x] : cases) {
        Scene scene(Scene::hall());
        roll_left(scene).place(kind, at).run(300);
        EXPECT_NEAR(scene.the<Boulder>().x, x, 1) << kind;
    }
    Scene scene(Scene::hall());
    scene.place("boulder_generator", {700, 200}, {flag("ground_go_right")}).run(300);
    // Column 39 is the hall's right wall and begins at x 1248, so the edge may come to rest
    // between 1242 and 1248.
    EXPECT_NEAR(scene.the<Boulder>().bbox_right(), 39 * 32 - 3, 3);
}

TEST(Boulder, GoesWithItsPicturesAtAKillMarkerOrFarBelowTheRoom) {
    for (const bool marked : {true, false}) {
        // The gap covers columns 6 to 13, x 192 to 447, so the boulder passes the splash at 500
        // before it falls out.
        Scene scene(marked ? Scene::hall() : hall_with_gap(6, 8));
        roll_left(scene).place("boulder_splash", on_floor(500));
        if (marked) scene.place("boulder_kill", on_floor(300));
        ASSERT_TRUE(frames_until_count(scene, "boulder", 0));
        EXPECT_EQ(scene.count<Ornament>(), 0);
        EXPECT_EQ(scene.stand_ins.audio.plays(snd_splash), 1);
    }
}

TEST(Boulder, ThrownUpPastALedgeIsNotPulledDownToAFloor) {
    Scene scene(Scene::hall());
    scene.place("boulder_generator", {500, floor_y}, {flag("on_trigger")}).run(400);
    // Makes sure that the boulder created next is the only one in the scene.
    ASSERT_EQ(scene.count<Boulder>(), 0);

    // Its feet pass up through the floor, with nothing below them to descend to.
    auto& boulder = scene.world().create<Boulder>({564, floor_y + 10}, 0);
    boulder.vspeed = -units(140);
    EXPECT_TRUE(scene.run_until([&] { return boulder.y < 100; }, {}, 60));
}

TEST(Boulder, IsMadeOfPossumsInLevel40) {
    Scene scene(Scene::hall(), "Level40");
    roll_left(scene).run(25);
    EXPECT_EQ(scene.count("boulder_possums"), 2);
    EXPECT_EQ(scene.count("boulder_dents"), 0);
}

} // namespace
} // namespace sorvane
