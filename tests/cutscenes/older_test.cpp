/*
 * Plays the older cutscenes, the endings, the spotlight intro and the rocket exit to their close,
 * and checks them from outside: by sounds played, actors present, frames passed and the room
 * entered at the end. A Theatre enters the room under test, and its run_to, wait_for and run_out
 * move the story along between the checks. These calls advance one and the same room, so the order
 * of waits and checks is part of what a test pins down.
 */
#include "art/cutscenes/sign.h"
#include "core/transitions/overlays.h"
#include "cutscenes/actors/cutscene_baby.h"
#include "cutscenes/ending/credits.h"
#include "cutscenes/ending/surface.h"
#include "cutscenes/older/rocket_room.h"
#include "cutscenes/theatre.h"

namespace sorvane {
namespace {

// A script hushes the room when its story is over.
bool watch_to_the_end(Theatre& scene) {
    // The count is taken first, so a hush from before this call cannot end the wait.
    const int hushes = scene.stand_ins.audio.stop_alls;
    return scene.wait_for([&] { return scene.stand_ins.audio.stop_alls > hushes; });
}

TEST(OlderScenes, EachTellsItsStoryAndOnlyTwoLeadOn) {
    const struct {
        std::string_view room;
        const Sound& heard;
        int times;
        // A row that names no ending gets its own room here, and the last check then demands that
        // the scene has not moved on.
        std::string_view ends_in = room;
    } scenes[] = {
        {"CutsceneIntro", snd_baby_voice_a, 5},     {"CutsceneCave", snd_cave_ambience, 1},
        {"CutsceneForest", snd_forest_ambience, 1}, {"CutsceneCastle", snd_castle_ambience, 1},
        {"CutsceneSnow", snd_boss_hurt, 1},         {"CutsceneMeadow", snd_meadow_ambience, 1, "Level11"},
        {"CutsceneTemple", snd_big_thud, 1},        {"CutsceneOffice", snd_tovrik_voice_o_high, 1},
        {"CutsceneSwamp", snd_small_soft_thud, 1},  {"CutsceneSpace", snd_space_ambience, 1, "Level41"},
    };
    for (const auto& expected : scenes) {
        for (const double width : {960, 1200}) {
            SCOPED_TRACE(std::string(expected.room) + " at " + std::to_string(width));
            Theatre scene(expected.room, width);
            ASSERT_TRUE(watch_to_the_end(scene));
            EXPECT_GT(scene.frame(), 400);
            EXPECT_EQ(scene.plays(expected.heard), expected.times);
            // The letterbox has to be read at this point, because one frame later Meadow and Space
            // are already in their levels.
            scene.run(53);
            EXPECT_NEAR(scene.the<Letterbox>().y, 146 - 5, 0.01);
            scene.run(1);
            EXPECT_EQ(scene.room(), expected.ends_in);
        }
    }
}

TEST(OlderScenes, TheChildrenLeaveTheTempleInReverseOrder) {
    Theatre scene("CutsceneTemple", 1200);
    ASSERT_TRUE(scene.wait_for([&] { return scene.count("boulder") == 1; }));
    std::vector<int> colours;
    for (const CutsceneBaby& child : scene.world().all<CutsceneBaby>()) {
        if (child.x < 1400 && child.y < 544) colours.push_back(child.colour);
    }
    // After the leading 6 the colours count down and wrap from 1 to 5.
    EXPECT_THAT(colours, testing::ElementsAre(6, 1, 5, 4, 3, 2, 1, 5, 4, 3, 2));
}

TEST(OlderEndings, PellmorsStartsAtTheTopAndGoesToTheTitleWithoutSaving) {
    // The Theatre applies this before it enters the room, so the actors are created with possum
    // mode already on.
    Theatre ending("EndingPellmor", 960, [](GameState& game) { game.possum_mode = true; });
    EXPECT_EQ(ending.game().cameray, 0);
    EXPECT_EQ(ending.the<CutsceneBaby>().colour, 7);
    ending.run_out();
    EXPECT_EQ(ending.room(), "Title");
    EXPECT_EQ(ending.plays(snd_thud), 0);
    EXPECT_EQ(ending.stand_ins.storage.saves, 0);
}

TEST(OlderEndings, TheFirstKeepsItsCreditsOnTheViewAndFadedLayersClear) {
    Theatre ending("EndingOld");
    ending.run_to(750);
    for (const AreaClearLetter& letter : ending.world().all<AreaClearLetter>())
        EXPECT_NEAR(letter.y, 446, 24);
    // The loop above would also pass with no letters at all.
    EXPECT_GT(ending.count<AreaClearLetter>(), 0);
    EXPECT_EQ(ending.world().backdrop("Tiles_1")->alpha, 0);
    EXPECT_NEAR(ending.world().backdrop("Backgrounds_2")->alpha, 0.5, 0.01);
    EXPECT_EQ(ending.world().backdrop("Tiles_3")->alpha, 1);
    ending.run(1, Keys{Key::enter});
    // A room frame of 0, where 751 would otherwise follow, shows that Enter has just opened a
    // room.
    EXPECT_EQ(ending.frame(), 0);
}

TEST(OlderEndings, TheFinalePilesUpTheChildrenAndDropsTheVillain) {
    Theatre ending("EndingFinale");
    const int children = ending.count<CutsceneBaby>();
    ASSERT_TRUE(ending.wait_for([&] { return ending.plays(snd_big_thud) == 1; }));
    EXPECT_EQ(ending.plays(snd_thud), children);
    EXPECT_EQ(ending.count<EndingExitBaby>(), children);
    ending.run(258);
    EXPECT_TRUE(ending.named("sign")->shows(spr_sign_spin));
    EXPECT_EQ(ending.run_out(), 360);
    EXPECT_EQ(ending.room(), "Title");
}

TEST(SpotlightIntro, WakesHimAndGoesToTheTitleOrIsSkippedOnce) {
    Theatre watched("SpotlightIntro");
    watched.run_out();
    EXPECT_EQ(watched.room(), "Title");
    EXPECT_THAT(
        (std::array{watched.plays(snd_blink), watched.plays(snd_yawn), watched.plays(snd_spotlight_off)}),
        testing::ElementsAre(2, 1, 1));

    Theatre skipped("SpotlightIntro");
    skipped.tap(Key::other);
    skipped.run_to(100);
    skipped.tap(Key::other);
    skipped.tap(Key::other);
    // Counted from the end of the last tap, so a second press that lengthened the skip would show
    // here.
    EXPECT_EQ(skipped.run_out(), 27);
}

TEST(RocketExit, CarriesBothOffAndRecordsNoLevel) {
    Theatre level("Level4320");
    const InputFrame running_jump{.keys{Key::right, Key::space}};
    // Right is held throughout and space for 20 frames of each 60, so he lets go between jumps.
    // The sound is looked for only between rounds, for up to 200 rounds.
    for (int presses = 0; presses < 200 && level.plays(snd_machine_move) == 0; ++presses) {
        level.run(20, running_jump);
        level.run(40, Keys{Key::right});
    }
    ASSERT_TRUE(level.wait_for([&] { return level.stand_ins.storage.saves == 1; }));
    EXPECT_LT(level.hero().y, level.game().cameray + 32);
    EXPECT_NEAR(level.hero().bbox_bottom(), level.the<Baby>().bbox_bottom(), 1);
    level.run_out();
    EXPECT_EQ(level.room(), "CutsceneSpace");
    EXPECT_EQ(level.game().highest_level, 0);
}

} // namespace
} // namespace sorvane
