/*
 * Checks how Boss12 follows the hero, drops bombs, gets hurt by a cactus and finally patrols. A
 * bomb that comes down on a cactus sends it up, and a cactus that touches the boss costs one of
 * four hits. Tests either let that chain run or call strike() to deliver a hit directly.
 */
#include "bosses/boss12/boss12.h"

#include <gmock/gmock.h>

#include "bosses/boss12/bomb.h"
#include "bosses/boss12/cactus.h"
#include "bosses/fight.h"
#include "mechanics/switches/key.h"

namespace sorvane {
namespace {

constexpr double boss_y = 208;
constexpr double cactus_y = Scene::floor_y - 36;

// The hero stays far off at the left, so the turtle ends up at that boundary.
void build_arena(Scene& scene, double boss_x, double cactus_x) {
    // A cactus beyond the right boundary at 900 stays out of the fight; one at 480 stands where a
    // bomb from the left boundary reaches it.
    scene.place("boss12", {boss_x, boss_y})
        .place("boss_boundary_left", {400, 0})
        .place("boss_boundary_right", {900, 0})
        .place("boss12_cactus", {cactus_x, cactus_y});
}

std::optional<int> next_bomb(Scene& scene) {
    // Remembering the current bomb's handle keeps one that is still falling from passing for the
    // next. The result is the number of frames waited, or empty if none came.
    const Handle last = scene.count<Boss12Bomb>() > 0 ? scene.the<Boss12Bomb>().handle() : Handle{};
    return scene.run_until(
        [&] { return scene.count<Boss12Bomb>() > 0 && scene.the<Boss12Bomb>().handle() != last; });
}

void strike(Scene& scene) {
    const Boss12& boss = scene.the<Boss12>();
    auto& cactus = scene.hero().create<Boss12Cactus>(boss.centre());
    // One frame is enough for the touch to count. Removing the cactus afterwards leaves the placed
    // one as the only one for later checks.
    scene.run(1);
    cactus.remove();
}

TEST(Boss12, FollowsTheHeroToItsBoundaryAndBombsInASteadyCycle) {
    Scene scene(Scene::hall());
    build_arena(scene, 700, 1100);
    const Boss12& boss = begin_fight<Boss12>(scene);
    EXPECT_EQ(next_bomb(scene), 54);
    EXPECT_EQ(next_bomb(scene), 438);
    // He started at 700 and stops at the boundary at 400, although the hero is further left.
    EXPECT_NEAR(boss.x, 399, 1.1);
    EXPECT_EQ(boss.hits_left(), 4);
}

TEST(Boss12, IsHitOnceByTheCactusThatItsBombStartles) {
    Scene scene(Scene::hall());
    build_arena(scene, 399, 480);
    const Boss12& boss = begin_fight<Boss12>(scene);
    ASSERT_TRUE(scene.run_until([&] { return boss.hits_left() == 3; }, {}, 200));
    EXPECT_EQ(scene.the<Boss12Cactus>().y, boss_y + 128);
    scene.run(200);
    // The cactus passes him on its way up and down, yet only the first touch counts.
    EXPECT_EQ(boss.hits_left(), 3);
    EXPECT_EQ(scene.the<Boss12Cactus>().y, cactus_y);
}

TEST(Boss12, ACactusThatMissesRisesItsFullHeightAndComesBack) {
    Scene scene(Scene::hall());
    scene.place("boss12_cactus", {600, cactus_y}).place("boss12_bomb", {608, 300}).start();
    const Boss12Cactus& cactus = scene.the<Boss12Cactus>();
    ASSERT_TRUE(scene.run_until([&] { return cactus.y == cactus_y - 256; }));
    // The 256 pixels back down take 30 frames, half a second.
    EXPECT_EQ(scene.run_until([&] { return cactus.y == cactus_y; }), 30);
}

TEST(Boss12, PatrolsAndRainsBombsAtItsLastHitAndTakesThemWithIt) {
    Scene scene(Scene::hall());
    build_arena(scene, 600, 1150);
    const Boss12& boss = begin_fight<Boss12>(scene);
    for (int hit = 0; hit < 3; ++hit) {
        strike(scene);
        // Spaces the strikes so that each counts as a separate hit.
        scene.run(61);
    }
    EXPECT_NEAR(boss.hspeed, 3.15, 0.01);
    // He must go right to about 900 before he turns, so he no longer follows the hero, who is at
    // the left.
    ASSERT_TRUE(scene.run_until([&] { return boss.hspeed < 0; }));
    EXPECT_GT(boss.x, 890);
    // Makes sure there is a bomb for the last hit to clear away.
    EXPECT_GE(scene.count<Boss12Bomb>(), 1);

    strike(scene);
    EXPECT_EQ(scene.count<Boss12Bomb>(), 0);
    EXPECT_THAT(scene.stand_ins.achievements(), testing::ElementsAre("ACH_MR_TURTLE_FACTS"));
    scene.run(78);
    EXPECT_NEAR(scene.the<LockKey>().y, 1536, 0.01);
    scene.run(130);
    // Once the boss is beaten, the cactus ends up 64 pixels below its resting place.
    EXPECT_EQ(scene.the<Boss12Cactus>().y, cactus_y + 64);
}

} // namespace
} // namespace sorvane
