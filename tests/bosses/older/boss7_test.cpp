/*
 * Follows a mustard ball into a hive, the bees that come out of it to the boss they hit, and a
 * later bounce on the boss's remains. A hive comes down when set off, lets its bees out when a
 * ball strikes it, and has to be back up before it answers again. The second test supplies the
 * ball itself and so needs no boss.
 */
#include "bosses/older/boss7/boss7.h"

#include "bosses/fight.h"
#include "bosses/older/boss7/hive.h"
#include "bosses/older/boss7/spent_bottle.h"
#include "enemies/shots/mustard_ball.h"

namespace sorvane {
namespace {

constexpr double hive_y = Scene::floor_y - 176;

TEST(Boss7, ItsOwnShotRousesASwarmThatHitsItOnce) {
    Scene scene(Scene::hall());
    scene.place("boss7", {1100, Scene::floor_y - 96}).place("boss7_hive", {400, hive_y});
    const Boss7& boss = begin_fight<Boss7>(scene);
    // The hive is lowered once the ball is in flight, so that the shot runs into it.
    ASSERT_TRUE(scene.run_until([&] { return scene.count<MustardBall>() > 0; }));
    scene.the<Boss7Hive>().set_off(0);
    ASSERT_TRUE(scene.run_until([&] { return scene.count<Boss7Bee>() == 3; }));
    EXPECT_EQ(scene.count<MustardBall>(), 0);

    ASSERT_TRUE(scene.run_until([&] { return boss.hits_left() < 3; }));
    // Three bees reach the boss but cost it a single hit, from 3 to 2, and none of them is left
    // over.
    EXPECT_EQ(boss.hits_left(), 2);
    EXPECT_EQ(scene.count<Boss7Bee>(), 0);
}

TEST(Boss7, AHiveIgnoresButtonsUntilItIsBackUpAndNeedsNeitherTreeNorBoss) {
    Scene scene(Scene::hall());
    scene.place("boss7_hive", {400, hive_y}).start();
    auto& hive = scene.the<Boss7Hive>();
    hive.set_off(0);
    hive.create<MustardBall>(hive.position());
    scene.run(119);
    EXPECT_EQ(hive.y, hive_y + 96);
    // At frame 119 the hive is still 96 below its place. If this call counted, it would not be
    // home 20 frames later.
    hive.set_off(0);
    scene.run(20);
    EXPECT_EQ(hive.y, hive_y);
    EXPECT_EQ(scene.count<Boss7Bee>(), 3);
}

TEST(Boss7, ABounceOnItsRemainsSquirtsABallAndJogsTheForeman) {
    Scene scene(Scene::hall());
    // The 200 frames let the pieces come to rest, so that an upward speed later can be put down to
    // the bounce.
    scene.place("boss7_dead", {600, Scene::floor_y - 6}).emerge().run(200);
    const auto& foreman = scene.the<Boss7Gibs>();
    ASSERT_EQ(foreman.vspeed, 0);

    scene.hero().place_at({600, 380});
    ASSERT_TRUE(scene.run_until([&] { return scene.hero().springing; }));
    EXPECT_EQ(scene.count<MustardBall>(), 1);
    EXPECT_LT(foreman.vspeed, 0);
}

} // namespace
} // namespace sorvane
