/*
 * Checks the level maps: choosing a level, switching modes, the layout on narrow and wide screens,
 * and the sum of the best times. Map sets the progress, enters the room of the last level played
 * and runs 48 frames before a test sends input. Selection is read from the light frame. The layout
 * tests set a display size before they enter a room, then measure buttons by position and scenery
 * by the drawn commands.
 */
#include "menus/map/light_frame.h"

#include <algorithm>
#include <set>
#include <variant>
#include <vector>

#include "baked/sounds.h"
#include "menu_scene.h"
#include "menus/progress.h"
#include "platform/graphics/picture.h"

namespace sorvane {
namespace {

struct Map : MenuScene {
    Map(int highest, int last_played, bool all_stars = false) {
        game().highest_level = highest;
        game().last_stage_played = last_played;
        game().start_overworld_music = true;
        // Gives the star of every level that has one, as the timer mode is earned that way.
        for (int level = 1; all_stars && level <= level_count; ++level) {
            if (has_star(level)) game().stars_list.push_back(level);
        }
        enter(map_room_of(last_played));
        play("48");
    }

    int selected() { return scene.the<LightFrame>().selected_level(); }
};

TEST(LevelSelect, MovesAlongTheSnakeAndStopsAtTheFrontier) {
    struct Case {
        int highest, from;
        std::string input;
        int to;
    };
    // The frontier is one past the highest level finished: with 4 done, level 5 can be selected
    // but 6 cannot. The path winds, so one key can lead either way: up goes from 5 on to 6, but
    // from 3 back to 2. Left and right together count as right, and a stick at 0.3 is too weak to
    // move.
    const Case cases[] = {
        {0, 1, "right", 1},      {0, 1, "left", 1},        {9, 2, "right", 3},
        {9, 2, "down", 3},       {9, 3, "up", 2},          {9, 5, "up", 6},
        {9, 6, "down", 5},       {9, 8, "down", 9},        {9, 9, "up", 8},
        {9, 4, "up", 4},         {9, 3, "down", 3},        {4, 5, "up", 5},
        {1, 2, "down", 2},       {9, 10, "right", 10},     {50, 50, "right", 50},
        {9, 4, "left right", 5}, {9, 4, "stick=0.3,0", 4}, {30, 27, "stick=-0.5,0", 26},
    };
    for (const Case& it : cases) {
        Map map(it.highest, it.from);
        map.play("1 " + it.input + "; 100");
        EXPECT_EQ(map.selected(), it.to) << it.input << " from " << it.from;
    }
}

TEST(LevelSelect, AHeldDirectionRepeatsUntilStartFixesTheChoice) {
    Map map(19, 11);
    // The first step comes within these 20 frames, the second by frame 41 and the third on frame
    // 42 of the same hold.
    map.play("20 right");
    EXPECT_EQ(map.selected(), 12);
    map.play("21 right");
    EXPECT_EQ(map.selected(), 13);
    map.play("1 right");
    EXPECT_EQ(map.selected(), 14);

    // Two lefts go from 14 to 12. The third comes with enter and is ignored, as is the left held
    // afterwards: the room is still the map after 83 frames, and one more opens Level12.
    map.play("10; 1 left; 10; 1 left; 1 left enter escape; 83 left");
    EXPECT_EQ(map.room(), "MapDesert");
    map.play("1");
    EXPECT_EQ(map.room(), "Level12") << "start wins over back in the same frame";
}

TEST(LevelSelect, TheEndsOfTheSnakeLeadToTheNeighbouringWorlds) {
    Map map(10, 10);
    map.play("1 right; 30; 1 enter; 41");
    ASSERT_EQ(map.room(), "MapDesert");
    EXPECT_EQ(map.selected(), 11);
    // The camera enters the new world at its left end and has moved one view of 960 to the right
    // 80 frames later.
    EXPECT_EQ(map.game().camerax, 0);
    map.play("80");
    EXPECT_EQ(map.game().camerax, 960);

    // Level 3 is in the same world as 10. Landing on 10 shows that the side he comes in from
    // decides, not the last level played.
    map.game().last_stage_played = 3;
    map.play("1 left; 72");
    ASSERT_EQ(map.room(), "MapJungle");
    EXPECT_EQ(map.selected(), 10);
    // The theme plays on through both changes of room instead of starting again.
    EXPECT_EQ(map.audio().plays(snd_overworld_theme), 1);
    EXPECT_TRUE(map.audio().looping(snd_overworld_theme));
}

TEST(LevelSelect, TheModesSwitchOnceEarnedAndExcludeEachOther) {
    // 49 levels and no stars fall short of both modes, so neither key may do anything.
    Map unearned(49, 1);
    unearned.play("1 p; 20; 1 t; 20");
    EXPECT_FALSE(unearned.game().possum_mode || unearned.game().timer_mode);

    Map map(50, 1, true);
    map.game().hard_mode = true;
    map.play("1 t; 20");
    EXPECT_TRUE(map.game().timer_mode);
    // The rain belongs to hard mode, so timer mode leaves hard mode on. Possum mode below ends
    // both.
    EXPECT_TRUE(map.scene.world().backdrop("Rain1")->visible);

    // The gain is raised by hand, so that the fall to 0 can be seen.
    map.audio().set_gain(snd_hard_theme, 1);
    map.play("1 p; 20");
    EXPECT_TRUE(map.game().possum_mode);
    EXPECT_FALSE(map.game().timer_mode || map.game().hard_mode);
    EXPECT_FALSE(map.scene.world().backdrop("Rain1")->visible);
    EXPECT_EQ(map.audio().gain(snd_hard_theme), 0);

    map.play("1 pad=face4; 20");
    EXPECT_TRUE(map.game().timer_mode);
    EXPECT_FALSE(map.game().possum_mode);
}

constexpr std::string_view map_rooms[] = {"MapJungle", "MapDesert", "MapSewer", "MapPort", "MapSea"};

// A 4:3 tablet has the narrowest view that a phone build meets, 720 wide.
TEST(WorldMap, ATabletsViewHoldsEveryButtonOnTheMap) {
    constexpr std::string_view buttons[] = {"prev_button", "next_button", "small_home_button", "time_button",
                                            "panic_button"};
    for (const std::string_view room : map_rooms) {
        MenuScene menu(OperatingSystem::android);
        // The view is 540 high, so its width is 540 * 1600 / 1200 = 720.
        menu.scene.stand_ins.system.display = {1600, 1200};
        // All progress is granted, so that the buttons which must be earned are on the map too.
        menu.game().highest_level = level_count;
        menu.game().possum_mode_unlocked = true;
        menu.enter(room);
        menu.play("48");
        const GameState& game = menu.game();
        ASSERT_EQ(game.screen_width, 720);

        const auto is_button = [&](const Actor& actor) {
            return actor.visible && std::ranges::find(buttons, actor.kind_name()) != std::end(buttons);
        };
        int shown = 0;
        for (const Actor& button : menu.scene.world().all<Actor>()) {
            if (!is_button(button)) continue;
            // x marks the sprite's origin, not its edge.
            const double left = button.x - button.sprite_index->origin_x;
            EXPECT_GE(left, game.camerax) << room << ' ' << button.kind_name();
            EXPECT_LE(left + button.sprite_width(), game.camerax + game.screen_width)
                << room << ' ' << button.kind_name();
            ++shown;
        }
        // The first and last worlds have one neighbour, so one arrow fewer. The count also fails
        // if the loop above found no buttons to measure.
        EXPECT_EQ(shown, room == "MapJungle" || room == "MapSea" ? 4 : 5) << room;
    }
}

// A scene must not meet itself within the widest phone's view (a 20:9 display's, 1200 wide), so each copy of
// it is measured from the next as the map is drawn. Only the sky, the water and hard mode's weather are
// patterns, made to tile.
TEST(WorldMap, NoSceneOfTheMapsShowsTwiceInTheWidestView) {
    constexpr double widest_view = 1200;
    const std::set<std::string_view> patterns{"Sky", "Water", "Rain1", "Rain2", "Smoke1", "Smoke2"};
    for (const std::string_view room : map_rooms) {
        MenuScene menu(OperatingSystem::android);
        menu.scene.stand_ins.system.display = {2400, 1080};
        menu.enter(room);
        menu.play("48");
        ASSERT_EQ(menu.game().screen_width, widest_view);
        const Picture picture = menu.scene.world().draw();
        for (const Backdrop& layer : menu.scene.world().backdrops()) {
            if (!layer.repeats_across || patterns.contains(layer.name)) continue;
            std::vector<double> lefts;
            for (const DrawCommand& command : picture.commands) {
                // get_if gives null for commands that are not sprites, and they are skipped.
                const auto* copy = std::get_if<DrawSprite>(&command);
                if (copy && copy->sprite == layer.sprite) lefts.push_back(copy->at.x);
            }
            // Without this a layer that was not drawn would pass, as there would be no distances
            // to compare.
            ASSERT_FALSE(lefts.empty()) << room << ' ' << layer.name << " is not drawn";
            // Commands come in drawing order; the distances below need the copies from left to
            // right. A single copy has no neighbour and passes.
            std::ranges::sort(lefts);
            for (std::size_t next = 1; next < lefts.size(); ++next)
                EXPECT_GE(lefts[next] - lefts[next - 1], widest_view) << room << ' ' << layer.name;
        }
    }
}

TEST(WorldMap, EndsTheVisitToALevel) {
    MenuScene menu;
    GameState& game = menu.game();
    // Index 15 stands for the whole list of boss dialogs.
    game.checkpoint_passed = game.star_collected = game.roravu_dialog_read = game.boss_dialog_read[15] = true;
    menu.enter("MapSea");
    EXPECT_FALSE(game.checkpoint_passed || game.star_collected || game.roravu_dialog_read ||
                 game.boss_dialog_read[15]);
}

TEST(WorldMap, SumsTheBestTimes) {
    MenuScene menu;
    // A level without a time counts as 10 minutes: 50 levels make 500 minutes, or 8 hours 20.
    EXPECT_EQ(total_time_string(menu.game()), "08:20:00:00");
    menu.game().best_times[0] = "01:02:30";
    menu.game().best_times[49] = "00:09:80";
    // The 48 levels left make 8 hours. The two times add 1:02:30 and 0:09:80; 30 + 80 hundredths
    // carry one second, which gives 1:12:10.
    EXPECT_EQ(total_time_string(menu.game()), "08:01:12:10");
}

} // namespace
} // namespace sorvane
