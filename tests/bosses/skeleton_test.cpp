/*
 * Covers what the bosses share: the talk before a fight, the buttons and cannons, the remains with
 * their gibs, and the fall through a hole. Real bosses serve where their looks do not matter, and
 * Walker supplies a minimal one for the hole. The hero mostly starts things himself, by emerging
 * or by running over a button, so the distances and frame counts in each test belong together.
 */
#include <gmock/gmock.h>

#include "art/bosses/boss11.h"
#include "bosses/boss11/boss_blank.h"
#include "bosses/boss_button.h"
#include "bosses/fight.h"
#include "bosses/remains/table.h"
#include "bosses/walking_boss.h"
#include "mechanics/switches/key.h"
#include "mechanics/switches/opening_block.h"

namespace sorvane {
namespace {

constexpr Vec2 boss_place{900, Scene::floor_y - 156};
constexpr double button_y = Scene::floor_y - 32;

TEST(Boss, TalksOnceAVisitAndThenStartsTheMusic) {
    Scene scene(Scene::hall());
    scene.place("boss11", boss_place).emerge();
    ASSERT_TRUE(scene.run_until([&] { return scene.game().dialog_box_open; }));
    // With the box left open, no amount of waiting may start the fight.
    scene.run(300);
    EXPECT_FALSE(scene.the<Boss>().fighting());

    for (int press = 0; press < 200 && scene.game().dialog_box_open; ++press) {
        // Leaves 12 frames between taps; 200 presses are the limit if the talk does not end.
        scene.run(12);
        scene.tap(Key::space);
    }
    ASSERT_TRUE(scene.run_until([&] { return scene.the<Boss>().fighting(); }, {}, 12));
    EXPECT_TRUE(scene.stand_ins.audio.looping(snd_boss_theme));
    // The talk is remembered under the boss's number, which is what a retry goes by.
    EXPECT_TRUE(scene.game().boss_dialog_read[11]);
}

TEST(Boss, GoesStraightToTheFightOnARetryOrForThePossum) {
    for (const bool possum : {false, true}) {
        Scene scene(Scene::hall());
        scene.game().possum_mode = possum;
        // Just one of the two reasons holds in each run: the talk has been read, or the hero is
        // the possum.
        scene.game().boss_dialog_read[11] = !possum;
        scene.place("boss11", boss_place).emerge();
        EXPECT_TRUE(scene.run_until([&] { return scene.the<Boss>().fighting(); }, {}, 55)) << possum;
        EXPECT_FALSE(scene.game().dialog_box_open);
    }
}

TEST(Boss, IgnoresAHeroWhoStandsHighAboveIt) {
    Scene scene(Scene::hall());
    // The boss stands 220 lower than boss_place, which puts the hero far above it.
    scene.place("boss11", {900, Scene::floor_y + 64}).emerge().run(200);
    EXPECT_FALSE(scene.game().dialog_box_open);
}

TEST(BossButton, ASetSinksAndRaisesTheHiddenOne) {
    Scene scene(Scene::hall());
    scene.place("boss_button", {160, button_y})
        .place("boss_button", {400, button_y}, {{"button_number", 1.0}, {"hide", true}})
        .place("button_block", {800, 200})
        .place("button_block", {900, 200}, {{"button_number", 1.0}})
        .emerge();
    const auto heights = [&] {
        std::vector<double> found;
        // Collected in the order of placing: the visible button first, the hidden one second.
        for (const BossButton& button : scene.world().all<BossButton>()) found.push_back(button.y);
        return found;
    };

    scene.run(70, {Key::right});
    // The pressed button has sunk by its 32 pixels, and the hidden one stands at full height. The
    // second run swaps them.
    EXPECT_THAT(heights(), testing::ElementsAre(button_y + 32, button_y));
    scene.run(120, {Key::right});
    EXPECT_THAT(heights(), testing::ElementsAre(button_y, button_y + 32));
    EXPECT_EQ(scene.count("button_block"), 0);
}

TEST(BossButton, FiresOnlyTheCannonsOfItsNumber) {
    Scene scene(Scene::hall());
    // The button's number 1 matches the left cannon alone; the right one is given none.
    scene.place("boss_button", {160, button_y}, {{"boss", 2.0}, {"button_number", 1.0}})
        .place("cannon_left", {32, 200}, {{"boss_cannon", true}, {"boss_cannon_number", 1.0}})
        .place("cannon_right", {1184, 200}, {{"boss_cannon", true}})
        .emerge()
        .run(60, {Key::right});
    ASSERT_EQ(scene.count("cannon_ball"), 1);
    // A ball flying right can only have come from the cannon at the left wall.
    EXPECT_GT(scene.named("cannon_ball")->hspeed, 0);
}

TEST(Remains, BlowApartIntoAKeyAndGibsThatAllBurst) {
    Scene scene(Scene::hall());
    // Copied now, because the remains no longer exist when the key is compared with it.
    const Vec2 middle = scene.place("boss11_dead", {500, boss_place.y}).start().the<Remains>().centre();
    EXPECT_EQ(scene.run_until([&] { return scene.count<Remains>() == 0; }), 60);
    EXPECT_EQ(scene.the<LockKey>().centre(), middle);
    EXPECT_EQ(scene.count<Gib>(), 10);

    scene.run(150);
    EXPECT_EQ(scene.count<Gib>(), 0);
    // One splat for each of the ten gibs shows that they burst instead of just vanishing.
    EXPECT_EQ(scene.stand_ins.audio.plays(snd_splat), 10);
}

TEST(Gib, IsRemovedWhenItFallsOutOfTheRoom) {
    Scene scene(Scene::hall());
    scene.place("boss11_gibs", {500, Scene::floor_y + 100}).start().run(300);
    EXPECT_EQ(scene.count<Gib>(), 0);
}

// The least that a boss beaten through a hole needs.
class Walker final : public WalkingBoss {
public:
    static constexpr std::string_view name = "walker";

    Walker() : WalkingBoss(values, spr_boss11_idle, looks) {}

    void step() override {
        // The helpers for floor and holes run first, and the step shared by all bosses closes the
        // frame.
        keep_to_floor();
        fall_through_hole();
        mind_holes(looks, looks);
        Boss::step();
    }
    void contacts() override {
        // The order matters: take_hit is asked only when a hazard is touched, and only a hit that
        // counts throws him upwards, out of the hole.
        if (touching<Hazard>() && take_hit()) vspeed = -units(100);
    }
    // Both flags have to be clear, since he may have got over the hit while still in the fall.
    bool recovered() const { return !hurt && !falling; }

private:
    static constexpr SpritePair looks{spr_boss11_idle, spr_boss11_idle};
    static constexpr BossTraits values{1, 3, 3, speakers::tovrik, ""};
};

TEST(WalkingBoss, DropsThroughAnOpenHoleAndLandsOnItOnceItHasClosed) {
    constexpr Vec2 hole{640, 320};
    Scene scene(Scene::hall(), "nolevel");
    // The hero's way to the right leads over this button, which opens the block he cannot reach
    // himself.
    scene.place("boss_button", {160, button_y})
        .place("button_block", hole, {{"boss_hole_sensor", true}})
        .place("spikes_up", {hole.x + 32, Scene::floor_y - 32})
        .emerge();
    // Created 156 above the block, the height of his origin over his feet, so he stands on it from
    // the start.
    const Walker& walker = scene.world().create<Walker>(hole - Vec2{0, 156}, layer::instances);
    // A copy, because the walker's own y changes during the fall.
    const double floor_line = walker.y;

    ASSERT_TRUE(scene.run_until([&] { return walker.hits_left() == 2; }, {Key::right}));
    EXPECT_TRUE(scene.the<BossButton>().disable);
    ASSERT_TRUE(scene.run_until([&] { return walker.recovered(); }));
    EXPECT_NEAR(walker.y, floor_line, 1);
    EXPECT_FALSE(scene.the<ButtonBlock>().open);
    EXPECT_FALSE(scene.the<BossButton>().disable);
}

TEST(BossBlank, FallsToThreeCratesAndLeavesTheKey) {
    Scene scene(Scene::hall());
    scene.place("bossBLANK", {640, Scene::floor_y - 128});
    // The spot is fixed before the first crate falls and remains usable after the boss is gone.
    const Vec2 overhead = begin_fight<BossBlank>(scene).position() - Vec2{0, 96};
    for (int crate = 0; crate < 3; ++crate) {
        // He must still be there before each crate, so fewer than three cannot beat him.
        EXPECT_EQ(scene.count<BossBlank>(), 1);
        scene.world().create_named("big_crate", overhead, layer::instances);
        scene.run(120);
    }
    EXPECT_TRUE(scene.run_until([&] { return scene.count("key") == 1; }));
}

} // namespace
} // namespace sorvane
