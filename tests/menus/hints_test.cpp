/*
 * Drives the help for the controls by touch, key and pad, and checks what is shown: a direction
 * hint that can be dragged, and a sign whose picture depends on the device in use.
 */
#include "menus/hints/direction_hint.h"

#include "menu_scene.h"

namespace sorvane {
namespace {

TEST(DirectionHint, IsDraggedFromThePauseMenuAndStaysOnScreen) {
    for (const auto& [view_width, furthest] : {std::pair{960, 180}, {540, 0}}) {
        MenuScene menu(OperatingSystem::android);
        menu.scene.stand_ins.system.display = {2.0 * view_width, 1080};
        menu.scene.emerge();
        menu.play("30; 1 touch=" + std::to_string(view_width - 30) + ",30; 50; 1 touch=60,450; 10");
        // The finger asks for 500 - 60 = 440 to the right, more than either view allows, so the
        // result is the limit: 180 in the wide view and 0 in the narrow one.
        menu.play("2 touch=60,450; 2 touch=500,450; 1; 1 escape; 50");

        const auto& hint = menu.scene.the<DirectionHint>();
        EXPECT_TRUE(hint.visible);
        EXPECT_EQ(hint.x, furthest);
        EXPECT_EQ(hint.split_x(), furthest + 176);
    }
}

TEST(HelpSigns, LightUpAtTheEmergenceAndFollowTheDevice) {
    MenuScene menu(OperatingSystem::windows, "Level1");
    menu.scene.place("help_sign_3", {200, 384}).start();
    const auto picture = [&] { return menu.scene.named("help_sign_3")->sprite_index->name; };
    // He has not emerged yet, so the sign is still unlit.
    menu.play("61");
    EXPECT_EQ(picture(), "spr_help_sign_3_keyboard_off");
    EXPECT_TRUE(menu.scene.named("keyboard_hint")->visible);

    menu.play("1 space; 40");
    EXPECT_EQ(picture(), "spr_help_sign_3_keyboard");
    EXPECT_EQ(menu.scene.count("help_sign_overlay") + menu.scene.count("keyboard_hint"), 0);
    menu.play("3 pad=face1");
    EXPECT_EQ(picture(), "spr_help_sign_3_xb");
}

} // namespace
} // namespace sorvane
