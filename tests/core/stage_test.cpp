/*
 * Plays whole levels to check what finishing one records, how the clock and the order of rooms
 * behave, and how pausing and the camera's limits hold. Most tests build a hall, put a silent
 * child in it and walk the hero right until he begins to leave, then read the game state. The
 * clock and room order are tested directly, without a scene.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/camera/camera.h"
#include "core/stage/stage_logic.h"
#include "support/scene.h"

namespace sorvane {
namespace {

// It says nothing, so the dance starts as soon as he has arrived.
struct QuietChild final : Goal {
    static constexpr std::string_view name = "quiet_child";
    static constexpr Sprite body{.name = "", .sheet = "", .width = 32, .height = 32, .box = {0, 0, 31, 31}};

    QuietChild() : Goal(body) {}
    void talk_in(double /*frames*/) override { hero()->exit_level(); }
};

// Returns as soon as the hero starts to exit, which is before the dance has ended. The assertion
// leaves only this helper, so a caller carries on after a failure.
void walk_to_child(Scene& scene, double child_x = 320) {
    scene.emerge().world().create<QuietChild>({child_x, Scene::floor_y - 32}, layer::instances);
    ASSERT_TRUE(scene.run_until([&] { return scene.hero().exiting; }, {Key::right}));
}

TEST(Stage, OnlyTheFiftyLevelsAreRecorded) {
    // A recorded value of 0 stands for a room that must leave no trace, such as one whose number
    // is beyond the last level.
    for (const auto& [room, recorded] : {std::pair{"Level7", 7}, {"Level4320", 0}, {"Test", 0}}) {
        Scene scene(Scene::hall(), room);
        scene.game().timer_mode = true;
        scene.game().hard_mode = true;
        walk_to_child(scene);
        scene.run(200);

        const GameState& game = scene.game();
        EXPECT_EQ(game.highest_level, recorded) << room;
        EXPECT_EQ(game.last_stage_played, recorded) << room;
        EXPECT_EQ(game.hard_list, recorded ? std::vector{recorded} : std::vector<int>{}) << room;
        // A recorded level fills exactly one slot, so one zero fewer remains.
        EXPECT_EQ(std::ranges::count(game.best_times_h, 0), recorded ? level_count - 1 : level_count) << room;
    }
}

TEST(Stage, ABestTimeGivesWayOnlyToABetterOne) {
    // The walk takes two seconds. A stored 100 hundredths is one second and stays, while 900 is
    // nine seconds and gives way.
    for (const auto& [stored, kept] : {std::pair{100, "00:01:00"}, {900, "00:02:00"}}) {
        Scene scene(Scene::hall(), "Level3");
        scene.game().timer_mode = true;
        // Level 3 uses index 2, and both forms of the time have to be set to match.
        scene.game().best_times_h[2] = stored;
        scene.game().best_times[2] = "00:0" + std::to_string(stored / 100) + ":00";
        walk_to_child(scene);
        EXPECT_EQ(scene.game().best_times[2], kept);
    }
}

TEST(Stage, TheClockStopsShowingAtTenMinutes) {
    LevelClock clock;
    // A tick is a tenth of a second: 673 ticks are 67.3 seconds. After 6000 more the text stays at
    // ten minutes, while the total goes on to 6673 * 10 = 66730.
    for (int tick = 0; tick < 673; ++tick) clock.tick();
    EXPECT_EQ(clock.time_string(), "01:07:30");
    for (int tick = 0; tick < 6000; ++tick) clock.tick();
    EXPECT_EQ(clock.time_string(), "10:00:00");
    EXPECT_EQ(clock.total_in_hundreths(), 66730);
}

TEST(Stage, WorldsEndInScenesUnlessThePossumPlays) {
    EXPECT_EQ(room_after_level(9, false), "Level10");
    EXPECT_EQ(room_after_level(20, false), "CutsceneSewer");
    EXPECT_EQ(room_after_level(20, true), "Level21");
    EXPECT_EQ(room_after_level(50, true), "Ending");
}

TEST(Stage, HeCountsAsArrivedWhenHisPlaceIsWalledOff) {
    Scene scene(Scene::hall(), "Level7");
    scene.emerge().world().create<QuietChild>({38 * 32, Scene::floor_y - 32}, layer::instances).left = false;
    ASSERT_TRUE(scene.run_until([&] { return scene.hero().exiting; }, {Key::right}));
    // Reaching level 7 here shows that the exit completes even though he cannot get to his place.
    EXPECT_TRUE(scene.run_until([&] { return scene.game().highest_level == 7; }));
}

TEST(Stage, HeNeverStandsInMidAirDuringTheDance) {
    Scene scene(Scene::hall(), "Level7");
    walk_to_child(scene);
    const Tovrik& hero = scene.hero();
    ASSERT_TRUE(scene.run_until([&] { return hero.exit_animation; }));
    const double standing_y = hero.y;
    const auto stands_on_air = [&] {
        // Smaller y is higher up. Only the idle pose counts, so jumps in the dance are allowed,
        // and 9 pixels of rise are tolerated.
        return hero.poses().s_idle.has(hero.sprite_index) && hero.y < standing_y - 9;
    };
    EXPECT_FALSE(scene.run_until(stands_on_air, {}, 200));
}

TEST(Stage, APauseHoldsTheLevelUntilItIsResumed) {
    Scene scene(Scene::hall());
    scene.emerge().run(1, {Key::right, Key::escape});
    const double paused_at = scene.hero().x;
    scene.run(60, {Key::right});
    EXPECT_EQ(scene.hero().x, paused_at);

    scene.the<StageLogic>().resume_in(42);
    // One frame more than the delay, so that he has a frame in which to move.
    scene.run(43, {Key::right});
    EXPECT_GT(scene.hero().x, paused_at);
}

TEST(Camera, KeepsToTheActiveSetAndWidensANarrowOne) {
    std::vector<std::string> rows(16, std::string(80, '.'));
    rows.push_back("##S" + std::string(77, '#'));
    Scene scene(rows);
    scene.place("camera1_boundary", {16, -16}).place("camera1_boundary", {1264, 528});
    scene.place("camera2_boundary", {1584, -16}).place("camera2_boundary", {2384, 528});
    scene.place("camera_swap", {1500, 0}, {}, Vec2{32, 512});

    EXPECT_EQ(scene.emerge().game().camerax, 32);
    scene.run(450, {Key::right});
    EXPECT_NEAR(scene.game().camerax, 1280 - 960, 0.1);
    scene.run(120, {Key::right});
    // The second set runs from 1600 to 2400, only 800 wide for a view of 960. The missing 160 is
    // shared between both sides, which puts the camera 80 to the left of 1600.
    EXPECT_NEAR(scene.game().camerax, 1600 - 80, 0.1);
    EXPECT_EQ(scene.game().camera_boundary_number, 2);
}

} // namespace
} // namespace sorvane
