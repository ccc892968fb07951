/*
 * Declares the settings panel and its opener, which share no state: the opener finds the menu by
 * looking for one in the room.
 */
#pragma once

#include "menus/modal/modal_panel.h"
#include "menus/modal/setting_button.h"

namespace sorvane {

// The sound and music switches of a phone's title.
class SettingsMenu final : public ModalPanel {
public:
    static constexpr std::string_view name = "settings_menu";

    SettingsMenu();

    void on_create() override;
    void run_timers() override;
    void step() override;
    void end_step() override;
    void on_remove() override;

private:
    void close_settings_menu();
    void draw_panel(Canvas& canvas) const override;

    Ref<MenuButton> close_button;
    Ref<SettingButton> sound_button;
    Ref<SettingButton> music_button;
    // Armed from the tap on the close button until the removal; meanwhile step ignores taps.
    Timer close_timer;
};

// The gear that opens it.
class SettingsButton final : public Actor {
public:
    static constexpr std::string_view name = "settings_button";

    SettingsButton();

    void run_timers() override;
    void step() override;

private:
    // Keeps the button hidden for its first 30 frames.
    Timer appear_timer;
};

} // namespace sorvane
