/*
 * Runs a hopping boss between two turning markers and knocks him out with boulders. begin_raid
 * places him with the markers and the spot where boulders end, and bowl puts a boulder on his
 * centre for one frame. A hit counts once until he has hopped and landed, so the tests wait for a
 * landing between hits.
 */
#include "bosses/older/boss9/boss9.h"

#include "bosses/fight.h"
#include "mechanics/boulders/boulder.h"
#include "mechanics/switches/key.h"

namespace sorvane {
namespace {

constexpr double boss_y = Scene::floor_y - 120;

Boss9& begin_raid(Scene& scene) {
    // The markers reach from the ceiling to the floor, so he meets them at whatever height his hop
    // has taken him to.
    scene.place("boss9", {800, boss_y})
        .place("boss9_turn_right", {480, 0}, {}, Vec2{32, Scene::floor_y})
        .place("boss9_turn_left", {1000, 0}, {}, Vec2{32, Scene::floor_y})
        .place("boulder_kill", {300, 600});
    return begin_fight<Boss9>(scene);
}

void bowl(Scene& scene) {
    auto& boulder = scene.hero().create<Boulder>(scene.the<Boss9>().centre());
    scene.run(1);
    boulder.remove();
}

TEST(Boss9, HopsFromMarkerToMarkerAndThrowsLegsInPairs) {
    Scene scene(Scene::hall());
    const Boss9& boss = begin_raid(scene);
    // Each marker is 32 wide, so the middles are 480 + 16 and 1000 + 16. From 800 he makes for the
    // left one first.
    for (const double marker_middle : {496, 1016, 496})
        ASSERT_TRUE(scene.run_until([&] { return boss.centre().x == marker_middle && boss.y == boss_y; }));
    ASSERT_TRUE(scene.run_until([&] { return scene.count<BigChickenLeg>() == 2; }, {}, 4000));
    EXPECT_EQ(scene.run_until([&] { return boss.vspeed < 0; }), 96);
}

TEST(Boss9, TakesOneHitALandingAndLeavesTheKeyWhereBouldersGo) {
    Scene scene(Scene::hall());
    const Boss9& boss = begin_raid(scene);
    for (int left = 3; left > 0; --left) {
        // Two boulders in a row take off one hit: the second finds him still hurt.
        bowl(scene);
        bowl(scene);
        EXPECT_EQ(boss.hits_left(), left);
        // He must be seen above his standing height first; without this wait the next one could
        // pass before he has left the ground.
        ASSERT_TRUE(scene.run_until([&] { return boss.y < boss_y; }));
        ASSERT_TRUE(scene.run_until([&] { return boss.y == boss_y; }));
    }
    bowl(scene);
    ASSERT_TRUE(scene.run_until([&] { return scene.count<LockKey>() == 1; }));
    scene.run(60);
    // The key's x is the boulder marker's 300 plus 16, far from where he was beaten.
    EXPECT_EQ(scene.the<LockKey>().position(), (Vec2{316, 832}));
}

} // namespace
} // namespace sorvane
