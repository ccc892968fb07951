/*
 * Drives a flying boss between four boundary markers, then a rocket hatch on its own. The flight
 * tests start from begin_flight, which puts the markers in the room before the fight begins, and
 * blast gives him one frame of contact with an explosion. Waits go through run_until, which yields
 * the number of frames it took, or an empty value on a timeout, so comparing it with 60 also fails
 * when nothing happens.
 */
#include "bosses/older/boss10/boss10.h"

#include "bosses/fight.h"
#include "bosses/older/boss10/fish_rocket.h"
#include "core/effects/explosion.h"
#include "mechanics/switches/key.h"

namespace sorvane {
namespace {

// A wall of blocks keeps his fish from the hero.
Boss10& begin_flight(Scene& scene) {
    for (int row = 8; row < 16; ++row) scene.place("locked_block", {256, row * 32.0}, {{"lock_number", 5.0}});
    scene.place("boss10", {700, 300})
        .place("boss_boundary_left", {400, 0})
        .place("boss_boundary_right", {1000, 0})
        .place("boss_boundary_top", {0, 64})
        .place("boss_boundary_bottom", {0, 400});
    return begin_fight<Boss10>(scene);
}

void blast(Scene& scene) {
    auto& explosion = scene.hero().create<Explosion>(scene.the<Boss10>().centre() - Explosion::half_size);
    scene.run(1);
    explosion.remove();
}

TEST(Boss10, KeepsToHisBoxAndHaltsForOneSpitAtATimeUnhurtByHisFish) {
    Scene scene(Scene::hall());
    const Boss10& boss = begin_flight(scene);
    for (int spit = 0; spit < 8; ++spit) {
        ASSERT_TRUE(scene.run_until([&] { return boss.hspeed == 0; }, {}, 3000));
        // The margins allow x from 414 to 906 and y from 79 to 305, inside the markers at 400 and
        // 1000, 64 and 400.
        EXPECT_NEAR(boss.x, 660, 246);
        EXPECT_NEAR(boss.y, 192, 113);
        scene.run(24);
        EXPECT_GE(scene.count<Boss10Fish>(), 2);
        EXPECT_EQ(scene.run_until([&] { return boss.hspeed != 0; }), 60);
    }
    EXPECT_EQ(boss.hits_left(), 4);
}

TEST(Boss10, BouncesOffABoundaryThatHeHasPassedByAHair) {
    Scene scene(Scene::hall());
    Boss10& boss = begin_flight(scene);
    // Both coordinates lie half a tolerance short of 416 and 80, which are 16 in from the left and
    // top markers. Positive speeds afterwards mean right and down, back into the box.
    boss.place_at(Vec2{416, 80} - Vec2{tolerance, tolerance} / 2);
    scene.run(1);
    EXPECT_GT(boss.hspeed, 0);
    EXPECT_GT(boss.vspeed, 0);
}

TEST(Boss10, SpeedsUpAfterAHitAndAtTheLastTakesHisFishWithHim) {
    Scene scene(Scene::hall());
    const Boss10& boss = begin_flight(scene);
    blast(scene);
    EXPECT_EQ(scene.run_until([&] { return boss.hspeed != 0; }), 60);
    EXPECT_NEAR(magnitude(boss.hspeed), units(13.5), 0.001);

    for (int hit = 0; hit < 2; ++hit) {
        blast(scene);
        // A hit halts him for 60 frames, so 61 see him moving again. After this loop three of his
        // four hits are spent.
        scene.run(61);
    }
    // Without a fish in the air, the count of zero after the last hit would prove nothing.
    ASSERT_TRUE(scene.run_until([&] { return scene.count<Boss10Fish>() > 0; }, {}, 3000));
    blast(scene);
    EXPECT_EQ(scene.count<Boss10>() + scene.count<Boss10Fish>(), 0);
    scene.run(20);
    EXPECT_NEAR(scene.the<LockKey>().y, 928, 0.01);
}

TEST(Boss10, ABusyHatchLaunchesNothingAndARocketEndsAtAStop) {
    Scene scene(Scene::hall());
    scene.place("fish_rocket_hatch", {600, Scene::floor_y}).place("rocket_stop", {632, 200}).start();
    // Thirty-one calls on successive frames yield two rockets; the calls in between find the hatch
    // busy.
    for (int frame = 0; frame < 31; ++frame) {
        scene.the<FishRocketHatch>().set_off(0);
        scene.run(1);
    }
    EXPECT_EQ(scene.count<FishRocket>(), 2);
    ASSERT_TRUE(scene.run_until([&] { return scene.count<Explosion>() == 1; }));
    EXPECT_EQ(scene.count<FishRocket>(), 1);
}

} // namespace
} // namespace sorvane
