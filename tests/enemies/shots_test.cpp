/*
 * Follows enemy shots from creation to their end, and times the enemies that fire them. Some shots
 * are created directly, to choose their start and side, while others come from a placed enemy
 * whose beat is under test. A shot can vanish during any step, so a test either holds a Ref, stops
 * before the end or asks the scene for a count. The fixture's frames_to_next follows the count
 * down as well as up, so old shots that disappear do not hide a new one.
 */
#include <gtest/gtest.h>

#include "enemies/shots/chicken_leg.h"
#include "enemies/shots/floss_bomb.h"
#include "enemies/shots/mustard_ball.h"
#include "enemies/shots/sausages.h"
#include "enemies/turrets/chocolate.h"
#include "fixtures.h"

namespace sorvane {
namespace {

// Whether a shot sent leftward from `from` gets past an object that stands on the floor at x 400.
template <class Kind>
bool gets_past(const char* obstacle, double height, Vec2 from) {
    Scene scene(Scene::hall());
    scene.place(obstacle, on_floor(400, height)).start();
    // A Ref and not a plain reference, because the obstacle may destroy the shot while the scene
    // runs; get() then gives null.
    const Ref<Kind> shot = scene.world().create<Kind>(from, 0, Side::left);
    // Ends on either outcome: the shot is gone, or it is 20 past the obstacle's x of 400.
    scene.run_until([&] { return !scene.world().get(shot) || scene.world().get(shot)->x < 380; });
    return scene.world().get(shot) != nullptr;
}

TEST(Shots, EachIsStoppedByItsOwnSortOfObstacle) {
    EXPECT_FALSE(gets_past<MustardBall>("locked_block", 32, on_floor(600, 44)));
    EXPECT_FALSE(gets_past<MustardBall>("crate", 32, on_floor(600, 44)));
    // The two cannons differ for a mustard ball: the left one stops it and the right one lets it
    // by, though the right one does stop a chicken leg.
    EXPECT_FALSE(gets_past<MustardBall>("cannon_left", 64, on_floor(600, 44)));
    EXPECT_TRUE(gets_past<MustardBall>("cannon_right", 64, on_floor(600, 44)));
    EXPECT_FALSE(gets_past<ChickenLeg>("cannon_right", 64, on_floor(425, 64)));
    EXPECT_TRUE(gets_past<ChickenLeg>("big_crate", 64, on_floor(425, 64)));
    EXPECT_FALSE(gets_past<HotdogSausage>("huge_crate", 96, on_floor(500, 30)));
    EXPECT_TRUE(gets_past<BigSausage>("locked_block", 32, on_floor(600, 48)));
}

TEST(Shots, ThoseThatMeetNothingAreGoneSoonAfterLeavingTheRoom) {
    for (const char* kind :
         {"chicken_leg", "mustard_ball", "hotdog_sausage", "big_sausage", "floss_bomb", "soda_bits"}) {
        // Four rows of four open cells, with no wall or floor to end a shot, so it can only fly
        // out.
        Scene scene(std::vector<std::string>(4, "...."));
        scene.place(kind, {32, 32});
        EXPECT_TRUE(scene.run_until([&] { return scene.count(kind) == 0; })) << kind;
    }
}

TEST(Shots, ABombGoesOffSixFramesAfterItLands) {
    for (const bool quicksand : {false, true}) {
        Scene scene(Scene::hall());
        if (quicksand) scene.place("quicksand_area", {576, 320}, {}, Vec2{96, 96});
        const FlossBomb& bomb = scene.place("floss_bomb", {600, 100}).start().the<FlossBomb>();
        // A vspeed of 0 marks the landing. The bomb still exists then, so its box can be read
        // before the explosion removes it.
        ASSERT_TRUE(scene.run_until([&] { return bomb.vspeed == 0; }));
        EXPECT_NEAR(bomb.bbox_bottom(), quicksand ? 320 : Scene::floor_y, 5);
        EXPECT_EQ(frames_to_next(scene, "explosion_small"), 6);
        EXPECT_EQ(scene.count<FlossBomb>(), 0);
    }
}

TEST(Shots, TheBigSausageThudsOnTerrainAndDropsOutOfTheView) {
    Scene scene(Scene::hall());
    const BigSausage& sausage = scene.start().world().create<BigSausage>(on_floor(600, 48), 0, Side::right);
    // dead is set at the impact while the instance lives on and falls, so the reference stays
    // usable until it has left the view.
    ASSERT_TRUE(scene.run_until([&] { return sausage.dead; }));
    EXPECT_NEAR(sausage.bbox_right(), 1245, 3);
    scene.run(38);
    EXPECT_NEAR(sausage.y, scene.game().cameray + scene.game().screen_height, 3);
    scene.run(4);
    EXPECT_EQ(scene.count<BigSausage>(), 0);
}

// The period is 60 frames for each unit of frequency, so 4 gives 240. Hard mode halves that to
// 120, and 1.5 to 45, but in Level37 it stays 240.
TEST(Hotdog, FiresToItsBeatWhichHardModeHalvesOutsideLevel37) {
    const struct {
        const char* room;
        bool hard_mode;
        double frequency;
        int period;
    } cases[] = {
        {"Test", false, 4, 240}, {"Test", true, 4, 120}, {"Level37", true, 4, 240}, {"Test", true, 1.5, 45}};

    for (const auto& given : cases) {
        Scene scene(Scene::hall(), given.room);
        scene.game().hard_mode = given.hard_mode;
        scene.place("horrid_hotdog", on_floor(300, 32), {{"left", false}, {"frequency", given.frequency}})
            .start();
        // The wait for the first sausage is not a full period, so only the gap from the first to
        // the second is compared.
        ASSERT_TRUE(frames_to_next(scene, "hotdog_sausage"));
        EXPECT_EQ(frames_to_next(scene, "hotdog_sausage"), given.period);
    }
}

TEST(Hotdog, ItsSausageBoundsAlongTheFloorHigherOffAMushroomAndBurstsOnTheWall) {
    for (const auto& [mushroom, height] : {std::pair{false, 90}, {true, 330}}) {
        Scene scene(Scene::hall());
        if (mushroom) scene.place("tall_mushroom", on_floor(500, 96));
        // At 60 frames a unit, 15 puts the next shot 900 frames away. No second sausage can then
        // upset the lookup or the count in the 330 frames that follow.
        scene.place("horrid_hotdog", on_floor(300, 32), {{"left", false}, {"frequency", 15.0}}).start();
        ASSERT_TRUE(frames_to_next(scene, "hotdog_sausage"));
        const Range range = range_over(scene, scene.the<HotdogSausage>(), 300);
        EXPECT_NEAR(range.most.y - range.least.y, height, 30);
        EXPECT_TRUE(scene.run_until([&] { return scene.count<HotdogSausage>() == 0; }, {}, 30));
    }
}

TEST(Chocolate, KeepsPoppingItsBlockWhileTheHeroIsNear) {
    Scene scene(Scene::hall());
    scene.place("cheeky_chocolate", on_floor(400, 32)).emerge();
    const Actor& block = *scene.named("chocolate_block");
    // Taken before the hero comes near, while the block is still at rest.
    const double rest_y = block.y;
    ASSERT_TRUE(scene.run_until([&] { return scene.the<CheekyChocolate>().shooting; }, {Key::right}));

    // One pop lasts 50 + 146 = 196 frames. The second pass shows that the cycle repeats without
    // slipping by a frame.
    for (int pop = 0; pop < 2; ++pop) {
        scene.run(50);
        EXPECT_EQ(block.y, rest_y - 128);
        scene.run(146);
        EXPECT_EQ(block.y, rest_y);
    }
}

} // namespace
} // namespace sorvane
