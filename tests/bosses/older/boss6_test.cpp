/*
 * Times the charges of a boss who runs between two markers, and tests the crane with its barrel
 * apart from him. begin_race sets up boss, crane and markers together, so the crane test has to
 * remove the boss before it starts. Speeds tell the phases apart: he recoils at units(20) and
 * charges at more than units(25).
 */
#include "bosses/older/boss6/boss6.h"

#include "bosses/fight.h"
#include "bosses/older/boss6/crane.h"
#include "core/effects/explosion.h"

namespace sorvane {
namespace {

constexpr double boss_y = Scene::floor_y - 79;

Boss6& begin_race(Scene& scene) {
    scene.place("boss6", {800, boss_y})
        .place("boss6_crane", {600, 64})
        .place("boss_boundary_left", {400, 0})
        .place("boss_boundary_right", {1000, 0});
    return begin_fight<Boss6>(scene);
}

TEST(Boss6, RevsChargesReboundsAndTurnsRound) {
    Scene scene(Scene::hall());
    const Boss6& boss = begin_race(scene);
    EXPECT_EQ(scene.run_until([&] { return boss.hspeed < 0; }), 60);
    ASSERT_TRUE(scene.run_until([&] { return boss.hspeed > 0; }));
    // The turn comes at 432, 32 to the right of the left marker, and he has already moved one
    // frame at the recoil speed when the condition is seen.
    EXPECT_NEAR(boss.x, 432 + units(20), 0.01);
    EXPECT_EQ(scene.run_until([&] { return boss.hspeed > units(25); }), 120);
    EXPECT_EQ(boss.y, boss_y);
}

TEST(Boss6, AHitCancelsHisChargeAndHeStartsAgainTheSameWay) {
    Scene scene(Scene::hall());
    Boss6& boss = begin_race(scene);
    scene.run(30);
    boss.create<Explosion>(boss.centre() - Explosion::half_size);
    // The explosion comes 30 frames into a wait of 60. Were it ignored, he would be off after 30
    // more; 121 shows that the wait begins afresh, and the negative speed that he keeps his
    // direction.
    EXPECT_EQ(scene.run_until([&] { return boss.hspeed < 0; }), 121);
    EXPECT_EQ(boss.hits_left(), 2);
}

TEST(Boss6, TheCraneDropsOnlyWhileItTravelsAndAMissGoesOffUnderTheFloor) {
    Scene scene(Scene::hall());
    begin_race(scene).remove();
    auto& crane = scene.the<Boss6Crane>();
    const auto& barrel = scene.the<Boss6Barrel>();
    crane.set_off(0);
    scene.run(40);
    // The first call has dropped nothing: the barrel still hangs 92 below the crane's 64.
    EXPECT_NEAR(barrel.y, 64 + 92, 0.01);

    crane.set_off(0);
    ASSERT_TRUE(scene.run_until([&] { return scene.count<Explosion>() > 0; }, {}, 119));
    EXPECT_GT(scene.the<Explosion>().centre().y, 900);
    // The barrel that blew up is gone, so this is a new one; the reference taken above must not be
    // used from here on.
    ASSERT_TRUE(scene.run_until([&] { return scene.count<Boss6Barrel>() > 0; }));

    crane.lift_away();
    scene.run(60);
    EXPECT_EQ(scene.count<Boss6Crane>() + scene.count<Boss6Barrel>(), 0);
}

} // namespace
} // namespace sorvane
