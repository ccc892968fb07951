/*
 * Tests Boss15 along with his torpedoes and mines. He drives, stops, aims, fires and drives on;
 * explosions cost him hits, each followed by a spell in which further blasts do nothing. The
 * fixture's tests call set_stage() before they start the scene and use blast() for a hit without a
 * torpedo. The torpedo and mine tests at the end run in a hall without him.
 */
#include "bosses/boss15/boss15.h"

#include <gmock/gmock.h>

#include "art/bosses/boss15.h"
#include "baked/sounds.h"
#include "bosses/boss15/mine.h"
#include "bosses/boss15/torpedo.h"
#include "core/effects/explosion.h"
#include "support/scene.h"

namespace sorvane {
namespace {

class LordVidera : public testing::Test {
protected:
    void set_stage(double above_floor = 0, double left_boundary = 64) {
        // Places him by his sprite's height so that his feet meet the floor, or hang above_floor
        // pixels over it.
        scene.place("boss15", {1000, Scene::floor_y - spr_boss15_rest.height - above_floor})
            .place("boss_boundary_left", {left_boundary, 480})
            .place("boss_boundary_right", {1216, 480});
        scene.game().boss_dialog_read[15] = true;
    }

    Boss15& boss() { return scene.the<Boss15>(); }

    void begin_fight() {
        scene.emerge();
        ASSERT_TRUE(scene.run_until([&] { return boss().fighting(); }));
    }

    void blast() {
        // An explosion is placed by its top left corner, so half its size is taken off to centre
        // it on him.
        boss().create<Explosion>(boss().centre() - Explosion::half_size);
        scene.run(1);
    }

    // Returns how many blasts it took.
    int beat() {
        int blasts = 0;
        // The limit of 20 ends the loop even if he cannot be beaten.
        for (; scene.count<Boss15>() > 0 && blasts < 20; ++blasts) {
            blast();
            // Lets his guard run out, so that each blast can count.
            scene.run(60);
        }
        return blasts;
    }

    Scene scene{Scene::hall()};
};

TEST_F(LordVidera, DoesNothingBeforeTheFight) {
    set_stage();
    scene.start().run(800);
    EXPECT_EQ(boss().x, 1000);
    // The hero has not emerged, so there is no fight and nothing may move or fire.
    EXPECT_EQ(scene.count<Boss15Torpedo>() + scene.count("boss8_heart"), 0);
}

TEST_F(LordVidera, StopsAimsFiresAndDrivesOn) {
    set_stage();
    begin_fight();
    EXPECT_EQ(boss().hspeed, -units(6));
    ASSERT_TRUE(scene.run_until([&] { return boss().shows(spr_boss15_idle_left); }));
    EXPECT_GT(scene.count("boss8_heart"), 0);

    // These waits follow on from each other: 36 frames from stopping to the shot, then 132 until
    // he drives again.
    EXPECT_EQ(scene.run_until([&] { return scene.count<Boss15Torpedo>() == 1; }), 36);
    EXPECT_TRUE(scene.the<Boss15Mask>().shows(spr_boss15_left_shoot_mask));
    EXPECT_EQ(scene.run_until([&] { return boss().hspeed != 0; }), 132);
    EXPECT_EQ(boss().hits_left(), 6); // it left through him
}

TEST_F(LordVidera, TurnsShortOfTheWallAndHoldsFireOutsideHisBounds) {
    // With the left boundary at 1200 almost the whole hall lies outside his bounds, so he drives
    // on to the wall without firing.
    set_stage(0, 1200);
    begin_fight();
    scene.hero().x = 42; // the corner is just out of his reach
    ASSERT_TRUE(scene.run_until([&] { return boss().hspeed > 0; }));
    EXPECT_NEAR(boss().bbox_left(), 64, 2);
    EXPECT_EQ(scene.stand_ins.audio.plays(snd_cannon), 0);
}

TEST_F(LordVidera, AHitMakesHimHopGuardsHimForASecondAndSpeedsHimUp) {
    set_stage();
    begin_fight();
    const double floor_line = boss().y;
    blast();
    // The hop ends about 30 frames after the blast, and he drives on one unit faster. If that
    // never happens, value_or(0) fails the check instead of throwing.
    EXPECT_NEAR(scene.run_until([&] { return boss().hspeed == -units(7); }).value_or(0), 30, 2);
    // Half a second after the first blast he is still guarded, so this one must cost nothing.
    blast();
    EXPECT_EQ(boss().hits_left(), 5);
    scene.run(5);
    EXPECT_EQ(boss().y, floor_line);
}

TEST_F(LordVidera, SixHitsLeaveAWreckThatEndsHisTorpedoesAndThenAKey) {
    set_stage();
    scene.start();
    for (int hit = 0; hit < 5; ++hit) {
        blast();
        scene.run(60);
    }
    blast();
    // Created after the last hit but before the wreck appears, to see that the torpedo goes with
    // him.
    boss().create<Boss15Torpedo>({600, 100});
    ASSERT_TRUE(scene.run_until([&] { return scene.count("boss15_dead") == 1; }));
    EXPECT_EQ(scene.count<Boss15>() + scene.count<Boss15Mask>() + scene.count<Boss15Torpedo>(), 0);
    EXPECT_THAT(scene.stand_ins.achievements(), testing::ElementsAre("ACH_LORD_VIDERA"));
    EXPECT_EQ(scene.run_until([&] { return scene.count("key") == 1; }), 150);
}

TEST_F(LordVidera, TakesEightHitsInHardModeEvenIfPlacedAboveHisFloor) {
    set_stage(20);
    scene.game().hard_mode = true;
    scene.start();
    // Eight blasts for eight hits also shows that none was lost to his guard at this spacing.
    EXPECT_EQ(beat(), 8);
    EXPECT_TRUE(scene.run_until([&] { return scene.count("key") == 1; }));
}

TEST_F(LordVidera, IsHurtByATorpedoThatHomesThroughHim) {
    set_stage();
    scene.start();
    boss().x = 200;
    // Unlike a torpedo he has just fired, one that comes back at him does count.
    boss().create<Boss15Torpedo>({700, 440});
    EXPECT_TRUE(scene.run_until([&] { return boss().hits_left() == 5; }));
}

TEST(Torpedo, RunsStraightThenTurnsSlowlyTowardTheHeroAndKillsHim) {
    Scene scene(Scene::hall());
    scene.emerge();
    const auto& torpedo = scene.hero().create<Boss15Torpedo>({400, 200}, layer::instances, Side::right);
    scene.run(83);
    // Straight flight at 2.5 pixels a frame: 83 frames add 207.5 to x and leave y alone.
    EXPECT_EQ(torpedo.position(), (Vec2{400 + 83 * 2.5, 200}));

    scene.run(60);
    // It started out to the right and now points straight down, a turn of 1.5 degrees a frame, and
    // has slowed from 2.5 to 1.5.
    EXPECT_NEAR(torpedo.hspeed, 0, tolerance); // a quarter turn in a second
    EXPECT_NEAR(torpedo.vspeed, 1.5, tolerance);
    EXPECT_TRUE(scene.run_until([&] { return scene.hero().dead; }));
}

TEST(Torpedo, GoesOffAgainstAWall) {
    Scene scene(Scene::hall());
    scene.start();
    const auto& torpedo = scene.hero().create<Boss15Torpedo>({1200, 200}, layer::instances, Side::right);
    ASSERT_TRUE(scene.run_until([&] { return torpedo.flash_white; }, {}, 30));
    EXPECT_EQ(scene.run_until([&] { return scene.count<Explosion>() == 1; }), 6);
}

TEST(Mine, ExplodesOnceSoonAfterATouchOrUnderACeiling) {
    // The first run has the hero walk into the mine; the second sends it up against the block
    // while he stands still.
    for (const bool rising : {false, true}) {
        Scene scene(Scene::hall());
        scene.place("boss15_mine", {200, 470}).place("locked_block", {200, 300}).emerge();
        auto& mine = scene.the<Boss15Mine>();
        // Negative is upward, toward the block at y 300.
        if (rising) mine.vspeed = -3;
        ASSERT_TRUE(scene.run_until([&] { return mine.flash_white; }, rising ? Keys{} : Keys{Key::right}));
        EXPECT_EQ(mine.vspeed, 0);
        EXPECT_EQ(scene.run_until([&] { return scene.count<Boss15Mine>() == 0; }), 6);
        // Two more frames would reveal a second explosion.
        scene.run(2);
        EXPECT_EQ(scene.stand_ins.audio.plays(snd_explode), 1);
        // Only the hero who touched the mine is close enough to die.
        EXPECT_EQ(scene.hero().dead, !rising);
    }
}

} // namespace
} // namespace sorvane
