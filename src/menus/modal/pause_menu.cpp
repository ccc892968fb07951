/*
 * Runs the menu from its drop-in to one of its ways out. step turns directions, buttons and taps
 * into a new list_selected or a press of the selected button. A press toggles a setting and keeps
 * the menu open, or sets way_out, after which takes_input refuses more. Timers do the rest:
 * closing slides the panel off and removes it, leaving covers the screen and changes the room. The
 * buttons are separate actors, so place_buttons has to move them along with the panel.
 */
#include "menus/modal/pause_menu.h"

#include "art/menus/buttons.h"
#include "baked/sounds.h"
#include "core/fonts.h"
#include "core/stage/stage_logic.h"
#include "core/transitions/transitions.h"
#include "menus/hints/direction_hint.h"
#include "menus/modal/setting_button.h"
#include "menus/progress.h"
#include "platform/graphics/canvas.h"

namespace sorvane {
namespace {

using enum PauseMenu::Item;

constexpr double stick_threshold = 0.2;

constexpr ButtonStyle home_style{"home_button", spr_home_button, spr_home_button_down};
constexpr ButtonStyle restart_style{"restart_button", spr_restart_button, spr_restart_button_down};
constexpr ButtonStyle resume_style{"resume_button", spr_resume_button, spr_resume_button_down};

struct Cell {
    PauseMenu::Item item;
    Vec2 offset;
    PauseMenu::Item neighbours[4]; // by Direction; the item itself at the edge of the grid
};

// Rows stand in the order of Item, because move_menu_selection indexes the grid with
// list_selected. From resume, row 2, left leads to restart and down to music, while up names
// resume itself and so moves nothing.
constexpr Cell grid[] = {
    {home, {-104, 32}, {home, restart, home, feel}},      {restart, {-4, 32}, {home, resume, restart, feel}},
    {resume, {96, 32}, {restart, resume, resume, music}}, {feel, {-62, 98}, {feel, sound, home, feel}},
    {sound, {60, 98}, {feel, music, restart, sound}},     {music, {118, 98}, {sound, music, resume, music}},
};

} // namespace

void PauseMenu::on_create() {
    drop_in({});
    stop_motors(*this);
    duck_music(*this);

    const int front = depth - 1;
    // In the order of Item too, since cell.item is the index. The fourth place, feel, holds a
    // different setting on mobile.
    list_buttons = {
        create<MenuButton>({}, front, home_style),
        create<MenuButton>({}, front, restart_style),
        create<MenuButton>({}, front, resume_style),
        create<SettingButton>({}, front, game().mobile ? Setting::direction_hint : Setting::rumble),
        create<SettingButton>({}, front, Setting::sound),
        create<SettingButton>({}, front, Setting::music),
    };
    if (game().mobile) {
        adjust_controls = create<AdjustControls>({}, depth);
    } else {
        // Swells the resume button, which is selected at the start. It also plays the select sound
        // and tells the pacer of a move.
        highlight_menu_button();
    }
    place_buttons();
}

// The buttons and the controls are actors of their own and are not removed by the panel's own
// removal.
void PauseMenu::on_remove() {
    for (const Ref<MenuButton> button : list_buttons) discard(button);
    discard(adjust_controls);
}

// On the way out of the level, the cover starts at frame 12 and the room changes at 138, which
// leaves 126 frames for the transition.
void PauseMenu::run_timers() {
    grow_older();
    pacer.run_timers();
    if (due(close_timer)) remove();
    if (due(cover_timer)) cover_screen();
    if (due(leave_timer)) leave();
}

// Directions are read before the buttons, so a confirm in the same step presses the newly selected
// item. Confirm, back and taps exclude one another, so one step acts on one of them at most.
void PauseMenu::step() {
    if (takes_input()) {
        read_directions();
        if (confirm_pressed(*this)) {
            press_menu_button();
        } else if (back_pressed(*this) || input().pressed(game().playing_index, PadButton::start)) {
            close_pause_menu();
        } else {
            read_taps();
        }
    }
    // Done even when takes_input refuses, so that a direction let go while a setting button is
    // down does not stay marked as held.
    for (const Direction direction : directions) {
        const bool let_go = !arrow_held(*this, direction) && !stick_leans(*this, direction, stick_threshold);
        if (let_go) pacer.held.set(direction, false);
    }
    if (pacer.repeats() && !way_out) move_menu_selection();
    place_buttons();
}

// A setting button that is still down blocks the whole menu until its timer runs out, so a setting
// cannot be toggled again halfway through.
bool PauseMenu::takes_input() const {
    for (const SettingButton& button : all<SettingButton>()) {
        if (button.down()) return false;
    }
    return can_press_buttons() && !way_out;
}

void PauseMenu::place_buttons() {
    for (const Cell& cell : grid) {
        MenuButton& button = *get(list_buttons[cell.item]);
        button.place_at(position() + cell.offset);
        button.dimmed = !played_by_touch(game()) && cell.item != list_selected;
    }
}

// The first direction found, in the order of `directions`, takes the step. The return keeps a
// stick that leans diagonally from moving the selection twice.
void PauseMenu::read_directions() {
    for (const Direction direction : directions) {
        if (!arrow_pressed(*this, direction) && !stick_leans(*this, direction, stick_threshold)) continue;
        pacer.held.set(direction);
        if (pacer.takes_fresh_press()) move_menu_selection();
        return;
    }
}

// A tap selects and presses at once, because press_menu_button goes by list_selected.
void PauseMenu::read_taps() {
    for (const Cell& cell : grid) {
        if (!tapped_on(get(list_buttons[cell.item]))) continue;
        list_selected = cell.item;
        press_menu_button();
        return;
    }
}

void PauseMenu::move_menu_selection() {
    const std::optional<Direction> direction = pacer.try_move();
    if (!direction) return;
    const Item next = grid[list_selected].neighbours[static_cast<std::size_t>(*direction)];
    // At the grid's edge there is no sound and no new highlight.
    if (next == list_selected) return;
    list_selected = next;
    highlight_menu_button();
}

void PauseMenu::highlight_menu_button() {
    pacer.moved();
    play(snd_select);
    for (const Cell& cell : grid) swell_if(cell.item == list_selected, *get(list_buttons[cell.item]));
}

// A setting returns early because toggle shows the press and clicks by itself. For the other items
// the click comes last, since start_leaving stops all sounds and would cut it off.
void PauseMenu::press_menu_button() {
    stop_motors(*this);
    MenuButton& button = *get(list_buttons[list_selected]);
    if (auto* setting = dynamic_cast<SettingButton*>(&button)) return setting->toggle();

    if (list_selected == resume) {
        close_pause_menu();
    } else {
        start_leaving();
    }
    button.show_pressed();
    play(snd_ui_click);
}

// Removal and the stage's resumption both wait slide_frames, 42, so that play goes on once the
// panel is out of view. Without a StageLogic in the room the panel just closes.
void PauseMenu::close_pause_menu() {
    way_out = resume;
    rise_to(-250);
    restore_music(*this);
    close_timer.arm(slide_frames);
    if (auto* stage = first<StageLogic>()) stage->resume_in(slide_frames);
}

// Reached with home or restart selected. The stage is told to leave in 120 frames, 18 before the
// room changes. A Transitions actor must exist; it is woken here, 12 frames before cover_screen
// uses it.
void PauseMenu::start_leaving() {
    way_out = list_selected;
    stop_all_sounds();
    cover_timer.arm(12);
    leave_timer.arm(138);
    first<Transitions>()->wake();
    if (auto* stage = first<StageLogic>()) stage->leave_in(120);
}

void PauseMenu::cover_screen() {
    if (way_out == home) {
        first<Transitions>()->cover_with_spinning_blocks();
    } else {
        first<Transitions>()->cover_with_blocks();
    }
}

// Undoes the ducking from on_create, as close_pause_menu does for the other way out.
void PauseMenu::leave() {
    stop_all_sounds();
    restore_music(*this);
    if (way_out == home) {
        world().go_to(return_to_map(game(), "Title"));
    } else {
        world().restart_room();
    }
}

void PauseMenu::draw_panel(Canvas& canvas) const {
    draw_panel_title(canvas, "PAUSED", position() - Vec2{0, 34});
    // The button signs wait until the panel has settled and vanish once it starts to rise. After
    // home or restart they stay, because the panel does not move then.
    if (!in_position() || way_out == resume || game().console_mode == ConsoleMode::other) return;
    const ButtonSigns signs = button_signs(game());
    canvas.text(cutscene_font_white, signs.confirm + " SELECT    " + signs.back + " BACK",
                view_corner() + Vec2{30, game().screen_height - 36});
}

} // namespace sorvane
