/*
 * Shows one error message, silences the game and waits for a pad to confirm. step looks for a
 * confirming pad and arms finish_timer, and run_timers then calls finish, which removes the panel
 * or goes to the title, as the message says.
 */
#include "menus/modal/error_panel.h"

#include "baked/sounds.h"
#include "core/fonts.h"
#include "core/system/global.h"
#include "menus/controls.h"
#include "menus/modal/setting_button.h"
#include "platform/graphics/canvas.h"

namespace sorvane {

void ErrorPanel::on_create() {
    drop_in({});
    stop_all_sounds();
    stop_motors(*this);
}

void ErrorPanel::run_timers() {
    grow_older();
    if (due(finish_timer)) finish();
}

// The confirming pad becomes the playing pad, which matters where confirming_pad may accept a
// different one. Setting confirmed stops a second press from arming the timer again during the 6
// frames before finish.
void ErrorPanel::step() {
    const std::optional<int> pad = can_press_buttons() && !confirmed ? confirming_pad() : std::nullopt;
    if (!pad) return;
    confirmed = true;
    game().playing_index = *pad;
    play(snd_ui_click);
    first<Global>()->clear_errors();
    finish_timer.arm(6);
}

// On Xbox One a user who is still signed in may go on with any pad of theirs.
std::optional<int> ErrorPanel::confirming_pad() const {
    // A message that leads to the title listens to the playing pad alone, even on Xbox One,
    // because the user it concerns may have signed out.
    if (message->returns_to_title || game().console_mode != ConsoleMode::xbox_one) {
        if (input().pressed(game().playing_index, PadButton::face1)) return game().playing_index;
        return std::nullopt;
    }
    for (int pad = 0; pad < pad_slots; ++pad) {
        const bool theirs = world().services().xbox->user_of_pad(pad) == game().active_user;
        if (theirs && input().released(pad, PadButton::face1)) return pad;
    }
    return std::nullopt;
}

// Without returns_to_title the room stays, and with it whatever other panel is open, so the
// music's gain is left alone.
void ErrorPanel::finish() {
    if (!message->returns_to_title) return remove();
    restore_music(*this); // a pause menu under the panel has ducked it
    world().go_to("Title");
}

void ErrorPanel::draw_panel(Canvas& canvas) const {
    const std::string button = game().console_mode == ConsoleMode::xbox_one ? "{" : "`";
    draw_panel_title(canvas, message->title, position() + Vec2{0, 26});
    canvas.text(cutscene_font_white, "PRESS " + button + " TO " + std::string(message->purpose),
                position() + Vec2{0, 64}, {.align = Align::centre});
}

} // namespace sorvane
