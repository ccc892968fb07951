/*
 * Runs the settings panel and the button that opens it. SettingsButton creates the menu on a tap
 * and stays hidden while one exists. The menu reads taps until its close button arms close_timer,
 * then slides away, removes itself and discards its three buttons.
 */
#include "menus/modal/settings_menu.h"

#include "art/menus/buttons.h"
#include "art/menus/panels.h"
#include "baked/sounds.h"
#include "menus/controls.h"
#include "platform/graphics/canvas.h"

namespace sorvane {
namespace {

constexpr ButtonStyle close_style{"settings_close_button", spr_settings_close_button,
                                  spr_settings_close_button_down};

} // namespace

SettingsMenu::SettingsMenu() {
    // on_create measures the sprite to place the panel, so it has to be set by then.
    show(spr_settings_menu_inner);
}

void SettingsMenu::on_create() {
    // Half the sprite's size is taken off both ways to centre it: a sprite 300 high on a screen
    // 540 high would stop at 270 - 150 = 120.
    drop_in({.left = sprite_width() / 2, .start_y = -sprite_height(), .above_middle = sprite_height() / 2});
    close_button = create<MenuButton>(position(), depth, close_style);
    sound_button = create<SettingButton>(position(), depth, Setting::sound);
    music_button = create<SettingButton>(position(), depth, Setting::music);
    duck_music(*this);
}

void SettingsMenu::on_remove() {
    discard(close_button);
    discard(sound_button);
    discard(music_button);
}

void SettingsMenu::run_timers() {
    if (due(close_timer)) remove();
}

void SettingsMenu::step() {
    // No taps count while the panel is closing or a switch is still down.
    if (close_timer.armed() || get(sound_button)->down() || get(music_button)->down()) return;
    if (tapped_on(get(close_button))) close_settings_menu();
    for (SettingButton* button : {get(sound_button), get(music_button)}) {
        if (tapped_on(button)) button->toggle();
    }
}

// Runs after step, so the buttons keep up with the sliding panel.
void SettingsMenu::end_step() {
    get(close_button)->place_at(position() + Vec2{270, -8});
    get(sound_button)->place_at(position() + Vec2{120, 234});
    get(music_button)->place_at(position() + Vec2{178, 234});
}

void SettingsMenu::close_settings_menu() {
    get(close_button)->show_pressed();
    play(snd_ui_click);
    rise_to(-sprite_height());
    restore_music(*this);
    // Slightly longer than the slide's 42 frames, so the panel is not removed before it has
    // arrived.
    close_timer.arm(42.6);
}

void SettingsMenu::draw_panel(Canvas& canvas) const {
    canvas.sprite(*sprite_index, 0, position());
}

SettingsButton::SettingsButton() : Actor(spr_settings_button) {
    visible = false;
    appear_timer.arm(30);
}

void SettingsButton::run_timers() {
    // Just counts down; step asks whether the timer is still armed.
    appear_timer.tick();
}

void SettingsButton::step() {
    if (tapped_on(this)) {
        play(snd_ui_click);
        create<SettingsMenu>(view_corner(), -6);
    }
    visible = !appear_timer.armed() && !first<SettingsMenu>();
}

} // namespace sorvane
