/*
 * Plays whole sessions on several platforms and checks which room each string of inputs leads to.
 * A step in such a string is a number of frames and what is held during them, and semicolons
 * separate the steps. Journey stores a save and starts at the loading room; room_after() then
 * plays inputs and names the room reached. The steps depend on one another, so most are asserted
 * and a wrong room ends the test.
 */
#include "baked/sounds.h"
#include "menu_scene.h"

// From the logo into a level and out again, by input alone.
namespace sorvane {
namespace {

struct Journey : MenuScene {
    explicit Journey(OperatingSystem platform) : MenuScene(platform) {
        // The save must exist before the loading room is entered. With 11 as the highest level, 12
        // can be played and 13 is still locked.
        scene.stand_ins.storage.files["sorvane_save.sav"] =
            "[save1]\nhighest_level=11\nlast_stage_played=11\n";
        enter("LoadingScene");
        // Waits in steps of 10 frames and gives up after 1200, so a title that does not come
        // cannot hang the test.
        for (int wait = 0; wait < 120 && room() != "Title"; ++wait) play("10");
        play("40");
    }

    std::string_view room_after(const std::string& inputs) {
        play(inputs);
        return room();
    }
};

TEST(Journey, OnAPcByKeyboard) {
    Journey journey(OperatingSystem::windows);
    // The map opens on level 11, the last one played, so a single right selects level 12 next.
    ASSERT_EQ(journey.room_after("1 enter; 180"), "MapDesert");
    EXPECT_TRUE(journey.audio().looping(snd_overworld_theme));
    ASSERT_EQ(journey.room_after("1 right; 1 enter; 120"), "Level12");
    ASSERT_EQ(journey.room_after("1 escape; 20; 1 left; 8; 1 left; 1 enter; 160"), "MapDesert");
    ASSERT_EQ(journey.room_after("1 escape; 120"), "Title");
    // On the title, back quits the program, so the way out of the map must not have carried over
    // into a second press.
    EXPECT_FALSE(journey.scene.stand_ins.system.has_quit);
    journey.play("1 escape");
    EXPECT_TRUE(journey.scene.stand_ins.system.has_quit);
}

TEST(Journey, OnAPhoneByTouch) {
    Journey journey(OperatingSystem::android);
    ASSERT_EQ(journey.room_after("1 touch=480,30; 180"), "Title") << "the top edge is the gear's";
    ASSERT_EQ(journey.room_after("1 touch=480,300; 180"), "MapDesert");
    ASSERT_EQ(journey.room_after("1 touch=312,312; 120"), "MapDesert") << "level 13 is locked";
    ASSERT_EQ(journey.room_after("1 touch=312,228; 120"), "Level12");
    ASSERT_EQ(journey.room_after("1 touch=926,34; 60; 1 touch=376,246; 160"), "MapDesert");
    ASSERT_EQ(journey.room_after("1 touch=136,270; 140"), "MapJungle");
    EXPECT_EQ(journey.room_after("1 touch=40,40; 120"), "Title");
}

TEST(Journey, OnASwitchConfirmAndBackChangePlaces) {
    Journey journey(OperatingSystem::switch_console);
    // face2 confirms and face1 goes back here; on Xbox below, face1 confirms.
    ASSERT_EQ(journey.room_after("1 pad=face2; 180"), "MapDesert");
    EXPECT_EQ(journey.room_after("1 pad=face1; 120"), "Title");
}

TEST(Journey, OnXboxThroughPairingALostPadAndASignOut) {
    Journey journey(OperatingSystem::xbox_one);
    XboxStandIn& xbox = journey.scene.stand_ins.xbox;
    ASSERT_EQ(journey.room_after("1 pad=face1; 180"), "Title") << "the first press only pairs";
    EXPECT_THAT(xbox.registered, testing::ElementsAre(XboxStandIn::first_user));
    ASSERT_EQ(journey.room_after("1 pad=face1; 180"), "MapDesert");
    ASSERT_EQ(journey.room_after("1 pad=right; 1 pad=face1; 120"), "Level12");

    // The pad is lost under the pause menu. A stranger's pad cannot answer; the player's other pad can.
    xbox.sign_in(XboxUser{7}, 1);
    xbox.sign_in(XboxStandIn::first_user, 2);
    journey.play("1 pad=start; 50; 20 unplug; 1 pad1=face1; 20");
    EXPECT_EQ(journey.scene.count("controller_error"), 1);
    journey.play("1 unplug pad2=face1; 20");
    EXPECT_EQ(journey.scene.count("controller_error"), 0);
    EXPECT_EQ(journey.game().playing_index, 2);
    // The game must still be paused after the pad is replaced, or he would move before the player
    // is ready.
    EXPECT_FALSE(journey.scene.hero().active());
    ASSERT_EQ(journey.room_after("20 stick2=-1,0; 1 pad2=face1; 200"), "MapDesert");

    ASSERT_EQ(journey.room_after("1 pad2=face1; 120; 1 pad2=start; 20"), "Level12");
    xbox.sign_out();
    // The press comes on the fifth frame after the sign-out and is ignored. The same press 20
    // frames later leads to the title.
    ASSERT_EQ(journey.room_after("4; 1 pad2=face1; 20"), "Level12") << "too early to count";
    EXPECT_EQ(journey.room_after("1 pad2=face1; 10"), "Title");
    EXPECT_EQ(journey.audio().gain(snd_title_theme), 1);
}

} // namespace
} // namespace sorvane
