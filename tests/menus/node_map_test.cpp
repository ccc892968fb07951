/*
 * Drives the level map with recorded inputs and checks where the walker stands, which toggles take
 * hold and which room follows. NodeMap stores the progress, enters a map and lets 54 idle frames
 * pass before a test begins. From there play() advances the world, while level() and game() read
 * the result. The camera test builds a bare Scene instead.
 */
#include "art/menus/older/walkers.h"
#include "menu_scene.h"
#include "menus/older/walker.h"

namespace sorvane {
namespace {

struct NodeMap : MenuScene {
    NodeMap(std::string_view map, int highest, int last_played,
            OperatingSystem platform = OperatingSystem::xbox_one)
        : MenuScene(platform) {
        // Progress goes in before enter(), because the map places him by it: with 27 last played
        // he starts on level 27 of MapSnow.
        game().highest_level = highest;
        game().last_stage_played = last_played;
        enter(map);
        play("54");
    }

    // 0 while he walks.
    int level() {
        const LevelNode* node = scene.the<MapWalker>().level_underfoot();
        return node ? node->level : 0;
    }

    // Tries each way until one takes him to that level.
    void walk_to(int wanted) {
        // A way that misses is undone by putting the saved world back, so the next one starts from
        // the same node. If all four miss, he is where he began and the caller's check of level()
        // fails.
        for (const char* way : {"left", "right", "up", "down"}) {
            const World before = scene.world();
            play(std::string("1 pad=") + way + "; 240");
            if (level() == wanted) return;
            scene.world() = before;
        }
    }
};

TEST(NodeMap, ARecordingWalksTheNodesSwitchesHardModeOnAndEntersALevel) {
    NodeMap map("MapForest", 2, 0);
    // The press takes one frame and the walk 4 * 6 = 24, so after 1 + 23 frames he is still
    // between nodes.
    map.play("1 pad=left; 23");
    EXPECT_EQ(map.level(), 0);
    map.play("1");
    EXPECT_EQ(map.level(), 2) << "four tiles at six frames each";
    map.play("1 pad=up; 36");
    EXPECT_EQ(map.level(), 3) << "round a corner without a stop";
    // With highest_level at 2 the furthest open level is 3, so holding the stick for 60 frames
    // moves him nowhere.
    map.play("60 stick=-1,0");
    EXPECT_EQ(map.level(), 3) << "level 4 is closed";

    map.play("1 pad=left_shoulder; 6");
    EXPECT_TRUE(map.game().hard_mode);
    EXPECT_TRUE(map.scene.world().backdrop("Rain1")->visible);

    map.play("1 pad=face1 pad=right; 83");
    EXPECT_EQ(map.level(), 3) << "confirm wins over a direction";
    map.play("1");
    EXPECT_EQ(map.room(), "Level3");
    EXPECT_TRUE(map.game().hard_mode);
}

TEST(NodeMap, ThePathLeadsThroughAllFiftyLevelsAndBack) {
    NodeMap map("MapForest", 50, 1);
    for (int level = 2; level <= level_count; ++level) {
        map.walk_to(level);
        ASSERT_EQ(map.level(), level);
    }
    EXPECT_EQ(map.room(), "MapCastle");
    for (int level = level_count - 1; level >= 1; --level) {
        map.walk_to(level);
        ASSERT_EQ(map.level(), level);
    }
    EXPECT_FALSE(map.game().map_enter_left || map.game().map_enter_right);
}

TEST(NodeMap, HeStartsOnTheLevelLastPlayedOrWalksIn) {
    EXPECT_EQ(NodeMap("MapSnow", 30, 27).level(), 27);
    NodeMap elsewhere("MapSnow", 30, 4);
    elsewhere.play("60");
    EXPECT_EQ(elsewhere.level(), 21);
}

TEST(NodeMap, EachToggleKeepsToItsCondition) {
    // The early map differs from the late one in three ways: highest level 49 instead of 50,
    // another platform, and no unlocked possum mode.
    const std::string all_three = "1 pad=face3; 18; 1 pad=face4; 12; 1 pad=left_shoulder; 6";
    NodeMap early("MapForest", 49, 1, OperatingSystem::ps4);
    early.play(all_three);
    EXPECT_FALSE(early.game().possum_mode || early.game().timer_mode || early.game().hard_mode);

    NodeMap late("MapForest", 50, 1);
    late.game().possum_mode_unlocked = true;
    late.play(all_three);
    EXPECT_TRUE(late.game().possum_mode && late.game().timer_mode && late.game().hard_mode);
}

TEST(NodeMap, TheToggleDressesTheFigureAsThePossumAndBack) {
    NodeMap map("MapForest", 2, 1);
    map.game().possum_mode_unlocked = true;
    const auto figure_shows = [&](const Sprite& sprite) {
        return map.scene.named("otovrik_sprite")->shows(sprite);
    };
    map.play("1 pad=face3; 18");
    EXPECT_TRUE(map.game().possum_mode);
    EXPECT_TRUE(figure_shows(spr_opossum_down));
    map.play("1 pad=face3; 18");
    EXPECT_TRUE(figure_shows(spr_otovrik_down));
}

TEST(NodeMap, TheFollowCameraTrailsTheWalkerAndKeepsInsideTheRoom) {
    Scene scene(Scene::hall());
    scene.place("otovrik", {1248, 256}).place("overworld_camera_old", {480, 270}).start();
    const Actor& camera = *scene.named("overworld_camera_old");
    scene.run(1);
    // The target is 800, not the walker's 1248. The first frame covers a sixteenth of the gap, 320
    // / 16 = 20.
    EXPECT_DOUBLE_EQ(camera.x, 480 + (800 - 480) / 16.0);
    scene.run(300);
    EXPECT_NEAR(camera.x, 800, 0.01);
}

} // namespace
} // namespace sorvane
