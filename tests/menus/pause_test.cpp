/*
 * Plays key presses against the pause menu over a running level and checks the selection, the
 * settings and the ways out. Paused brings the hero out and presses Escape, so a test begins with
 * the menu already open. The music gain shows the state from outside: 0.3 while paused, 1 once the
 * level runs again, 0 if music is switched off.
 */
#include "menus/modal/pause_menu.h"

#include "baked/sounds.h"
#include "menu_scene.h"

namespace sorvane {
namespace {

struct Paused : MenuScene {
    Paused() {
        scene.emerge();
        play("1 escape; 10");
    }

    PauseMenu::Item selected() { return scene.the<PauseMenu>().list_selected; }
};

TEST(PauseMenu, TheSelectionFollowsTheGridAndRepeats) {
    using enum PauseMenu::Item;
    Paused paused;
    // The steps form one chain, each starting from the item the last one reached, so their order
    // matters. Eight idle frames release the key between presses.
    for (const auto& [key, item] : {std::pair{"right", resume},
                                    {"down", music},
                                    {"left", sound},
                                    {"up", restart},
                                    {"down", feel},
                                    {"up", home}}) {
        paused.play(std::string("1 ") + key + "; 8");
        EXPECT_EQ(paused.selected(), item) << key;
    }
    // A held key moves at once, from home to restart, and repeats on its 15th frame, which takes
    // it on to resume.
    paused.play("14 right");
    EXPECT_EQ(paused.selected(), restart);
    paused.play("1 right");
    EXPECT_EQ(paused.selected(), resume);
}

TEST(PauseMenu, ResumingWakesTheLevelAndLeavesNothingBehind) {
    Paused paused;
    EXPECT_EQ(paused.audio().gain(snd_desert_theme), 0.3);
    // The hero sleeps through 1 + 41 frames and wakes on the 43rd.
    paused.play("1 escape; 41");
    EXPECT_FALSE(paused.scene.hero().active());
    paused.play("1");
    EXPECT_TRUE(paused.scene.hero().active());
    EXPECT_EQ(paused.scene.count("pause_menu") + paused.scene.count<MenuButton>(), 0);
    EXPECT_EQ(paused.audio().gain(snd_desert_theme), 1);
}

TEST(PauseMenu, SettingsSwitchAtOnceAndAreSaved) {
    Paused paused;
    // Saves are compared with this count, so any made before the menu opened do not matter.
    const int saves = paused.scene.stand_ins.storage.saves;
    paused.play("1 down; 1 enter; 2; 1 enter; 20");
    EXPECT_TRUE(paused.game().music_disabled) << "a button that is down takes no second press";
    EXPECT_EQ(paused.scene.stand_ins.storage.saves, saves + 1);

    const int clicks = paused.audio().plays(snd_ui_click);
    // Switching sound off makes no click, while switching it on again makes one.
    paused.play("1 left; 1 enter; 20");
    EXPECT_EQ(paused.audio().plays(snd_ui_click), clicks);
    paused.play("1 enter; 20");
    EXPECT_EQ(paused.audio().plays(snd_ui_click), clicks + 1);

    paused.play("1 left; 1 enter; 20; 1 escape; 50");
    EXPECT_FALSE(paused.game().vibrate);
    EXPECT_EQ(paused.audio().gain(snd_desert_theme), 0);
}

TEST(PauseMenu, TheFirstWayOutWinsAndTheRoomRestartsUnpaused) {
    Paused paused;
    // Enter and Escape fall on the same frame and two more Escapes follow, yet the restart still
    // goes through.
    paused.play("1 left; 1 enter escape; 60; 1 escape; 64; 1 escape; 11");
    EXPECT_FALSE(paused.scene.hero().active());
    paused.play("5");
    EXPECT_EQ(paused.scene.world().attempt(), 1);
    EXPECT_FALSE(paused.game().game_paused);
    EXPECT_TRUE(paused.scene.hero().active());
    EXPECT_EQ(paused.audio().gain(snd_desert_theme), 1);
}

} // namespace
} // namespace sorvane
