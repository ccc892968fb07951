/*
 * Plays one full round against a boss who stands over a locked pit: a key opens the blocks, she
 * drops, and a new key starts the next round. The pit needs the gap in the floor, the two blocks
 * that fill it and the hurt area beneath them to line up.
 */
#include "bosses/older/boss8/boss8.h"

#include "bosses/fight.h"
#include "mechanics/switches/key.h"
#include "mechanics/switches/opening_block.h"
#include "movers/floaters/balloons.h"

namespace sorvane {
namespace {

TEST(Boss8, TheKeyStopsHerHeartsAndDropsHerAndShePutsUpAnother) {
    std::vector<std::string> rows = Scene::hall();
    // Columns 20 and 21 of the floor row become the pit, x 640 to 704, which the locked blocks at
    // 640 and 672 close.
    rows[16].replace(20, 2, "  ");
    Scene scene(rows);
    scene.place("boss8", {1100, Scene::floor_y - 64})
        .place("locked_block", {672, Scene::floor_y}, {{"lock_number", 1.0}})
        .place("locked_block", {640, Scene::floor_y}, {{"lock_number", 1.0}, {"boss_hole_sensor", true}})
        .place("hurt_area", {640, Scene::floor_y + 64}, {}, Vec2{64, 64});
    const Boss8& boss = begin_fight<Boss8>(scene);
    EXPECT_EQ(scene.the<LockKey>().position(), (Vec2{496, 672}));
    ASSERT_TRUE(scene.run_until([&] { return scene.count<Boss8Heart>() > 0; }));

    // This key lies on the hero and carries 1, the lock number of both blocks. Removing one key
    // straight afterwards brings the number in the room back to what it was.
    scene.hero().create<LockKey>(scene.hero().position()).key_number = 1;
    scene.the<LockKey>().remove();
    scene.run(65);
    EXPECT_EQ(scene.count<Boss8Heart>(), 0);
    EXPECT_GE(scene.count<Boss8SmallHeart>(), 2);

    ASSERT_TRUE(scene.run_until([&] { return scene.count<LockKey>() == 1; }));
    EXPECT_EQ(boss.hits_left(), 2);
    EXPECT_NEAR(boss.y, Scene::floor_y - 64, 1);
    // The blocks have to be shut again, or she would have no floor for the next round.
    EXPECT_FALSE(scene.the<LockedBlock>().open);
    EXPECT_NEAR(scene.the<LockKey>().x, 496, 220);
    EXPECT_TRUE(scene.run_until([&] { return scene.count<Boss8Heart>() > 0; }, {}, 100));
}

} // namespace
} // namespace sorvane
