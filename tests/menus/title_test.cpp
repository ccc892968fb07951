#include "menus/title/title.h"

#include "baked/sounds.h"
#include "core/fonts.h"
#include "menu_scene.h"
#include "menus/progress.h"
#include "platform/graphics/picture.h"

namespace sorvane {
namespace {

TEST(Title, LeadsToTheWorldLastPlayedOrToTheOpening) {
    struct Case {
        int highest, last_played;
        std::string_view room;
        int highest_after;
    };
    MenuScene menu;
    // The highest level is raised to one below the last played when it lags behind: 10 with 25
    // played becomes 24, and 0 with 2 played becomes 1. The opening is chosen when it is still 0
    // after that. Both fields are set afresh in every case, since the call changes the game state
    // that the cases share.
    for (const Case& it : {Case{0, 0, "opening", 0},
                           {0, 1, "opening", 0},
                           {3, 1, "MapJungle", 3},
                           {0, 2, "MapJungle", 1},
                           {10, 10, "MapJungle", 10},
                           {10, 11, "MapDesert", 10},
                           {10, 25, "MapSewer", 24},
                           {50, 41, "MapSea", 50}}) {
        menu.game().highest_level = it.highest;
        menu.game().last_stage_played = it.last_played;
        EXPECT_EQ(return_to_map(menu.game(), "opening"), it.room);
        EXPECT_EQ(menu.game().highest_level, it.highest_after);
    }
}

TEST(Title, StartsOnceAndNotInItsFirstHalfSecond) {
    MenuScene menu;
    menu.game().highest_level = 1;
    menu.enter("Title");
    // The press on frame 21 is too early, and the one on frame 42 counts. The room changes 126
    // frames later, on frame 168, so the third press neither hurries nor restarts the wait.
    menu.play("20; 1 enter escape; 20; 1 enter; 60; 1 enter escape; 64");
    EXPECT_EQ(menu.room(), "Title");
    menu.play("1");
    EXPECT_EQ(menu.room(), "MapJungle");
    EXPECT_FALSE(menu.scene.stand_ins.system.has_quit);
}

TEST(Title, APadWithoutAUserGoesThroughTheAccountPicker) {
    MenuScene menu(OperatingSystem::xbox_one);
    menu.enter("Title");
    menu.play("40; 1 pad1=face1; 2");
    EXPECT_EQ(menu.scene.stand_ins.xbox.picker_open_for, 1);
    // Dismissing the picker chooses nobody, so the prompt still asks for a press and the pad has
    // to press again.
    menu.play("2 dismiss_picker");
    EXPECT_EQ(menu.scene.the<Title>().prompt(), "PRESS {");

    menu.play("1 pad1=face1; 2; 2 plug1 sign_in1");
    EXPECT_EQ(menu.scene.the<Title>().prompt(), "{ START GAME");
    EXPECT_EQ(menu.game().playing_index, 1);
    EXPECT_TRUE(menu.game().xbox_signed_in);
}

// Where the glyph of that character stands in the drawn frame.
std::optional<double> left_of_glyph(const Picture& picture, const Font& font, std::string_view character) {
    const int frame = font.frames_of(character).front();
    for (const DrawCommand& command : picture.commands) {
        const auto* glyph = std::get_if<DrawSprite>(&command);
        // Comparing the sprite's address as well keeps a frame with the same number in another
        // font from matching. The first match in draw order wins.
        if (glyph && glyph->sprite == &font.sprite() && glyph->frame == frame) return glyph->at.x;
    }
    return std::nullopt;
}

TEST(Title, ThePairedPromptsButtonSignsStandInOneColumn) {
    MenuScene menu(OperatingSystem::xbox_one);
    menu.enter("Title");
    menu.play("40; 2 sign_in; 6 pad=face1; 20");
    ASSERT_EQ(menu.scene.the<Title>().prompt(), "{ START GAME");

    const Picture picture = menu.scene.world().draw();
    const auto start_sign = left_of_glyph(picture, cutscene_font_shadow, "{");
    // Two empty optionals compare equal, so without this check the test would pass if neither sign
    // were drawn.
    ASSERT_TRUE(start_sign.has_value());
    EXPECT_EQ(start_sign, left_of_glyph(picture, cutscene_font_shadow, "}"));
}

TEST(Title, ThePhoneSettingsSwitchSaveAndHoldOffTheStart) {
    MenuScene menu(OperatingSystem::ios);
    menu.enter("Title");
    menu.play("70; 1 touch=928,36; 50");
    EXPECT_EQ(menu.audio().gain(snd_title_theme), 0.3);

    // A start changes the room after 126 frames, so 200 are enough to show that this touch did not
    // begin one.
    menu.play("1 touch=451,362; 200");
    EXPECT_EQ(menu.room(), "Title");
    EXPECT_TRUE(menu.game().sound_disabled);
    EXPECT_EQ(menu.audio().gain(snd_sea_ambience), 0);
    EXPECT_EQ(menu.scene.stand_ins.storage.saves, 1);

    menu.play("1 touch=622,142; 50");
    EXPECT_EQ(menu.scene.count("settings_menu") + menu.scene.count("sound_button"), 0);
    EXPECT_TRUE(menu.scene.named("settings_button")->visible);
    EXPECT_EQ(menu.audio().gain(snd_title_theme), 1);
}

TEST(PossumMessage, ThePossumSnoresWakesAndRunsOnToTheNextRoom) {
    MenuScene menu;
    menu.game().current_level = "Level12";
    menu.enter("PossumMessage");
    menu.play("391");
    EXPECT_EQ(menu.audio().plays(snd_snore), 4);
    EXPECT_EQ(menu.room(), "PossumMessage");
    menu.play("1");
    EXPECT_EQ(menu.room(), "Level12");
}

} // namespace
} // namespace sorvane
