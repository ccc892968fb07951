/*
 * Flips flags among the saved values and keeps the button's picture and the sound gains in step
 * with them. toggle changes the flag at once and asks for a save; 12 frames later run_timers shows
 * the new state and adjusts the gains. duck_music and restore_music set the themes' gain from the
 * same music flag.
 */
#include "menus/modal/setting_button.h"

#include "art/menus/buttons.h"
#include "baked/sounds.h"
#include "core/system/gains.h"

namespace sorvane {
namespace {

// when_enabled is the flag's value that counts as on. A false sound_disabled means that sound is
// enabled, whereas vibrate must be true.
struct SettingRow {
    ButtonStyle style;
    bool SavedValues::*value;
    bool when_enabled;
};

// The rows must follow the order of Setting, whose value is the index.
const SettingRow& row(Setting setting) {
    static constexpr SettingRow rows[] = {
        {{"rumble_button", spr_rumble_button_on, spr_rumble_button_down, spr_rumble_button_off},
         &SavedValues::vibrate,
         true},
        {{"rumble_button", spr_control_button_on, spr_control_button_down, spr_control_button_off},
         &SavedValues::direction_hint,
         true},
        {{"sound_button", spr_sound_button_on, spr_sound_button_down, spr_sound_button_off},
         &SavedValues::sound_disabled,
         false},
        {{"music_button", spr_music_button_on, spr_music_button_down, spr_music_button_off},
         &SavedValues::music_disabled,
         false},
    };
    return rows[static_cast<std::size_t>(setting)];
}

void set_gains(const Actor& actor, SoundKind kind, double gain) {
    set_gain_of_every(kind, gain, *actor.world().services().audio);
}

} // namespace

SettingButton::SettingButton(Setting switched) : MenuButton(row(switched).style), setting(switched) {}

bool SettingButton::enabled() const {
    return game().*row(setting).value == row(setting).when_enabled;
}

void SettingButton::toggle() {
    bool& value = game().*row(setting).value;
    value = !value;
    show_pressed();
    play(snd_ui_click); // after the change, so that switching sound off is silent
    request_save();
    release_timer.arm(12);
}

// Switching sound off, for example, has already set sound_disabled to true, so enabled() gives
// false here and the ambience's gain becomes 0.
void SettingButton::run_timers() {
    if (!due(release_timer)) return;
    show_state(enabled());
    if (setting == Setting::sound) set_gains(*this, SoundKind::ambience, enabled() ? 1 : 0);
    // Music that is switched back on returns at 0.3, not 1, because the panel around the button is
    // still open.
    if (setting == Setting::music) duck_music(*this);
}

void duck_music(const Actor& panel) {
    set_gains(panel, SoundKind::theme, panel.game().music_disabled ? 0 : 0.3);
}

void restore_music(const Actor& panel) {
    set_gains(panel, SoundKind::theme, panel.game().music_disabled ? 0 : 1);
}

} // namespace sorvane
