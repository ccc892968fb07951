/*
 * Reads keys, pads, sticks and taps for the level-select panel and turns them into a move of the
 * selection or a call that starts a level, leaves the map or toggles a mode. Directions go through
 * the pacer, which decides when a press or a held direction may move. Moves follow the snake, and
 * a step past either end leads into the neighbouring world.
 */
#include "menus/map/light_frame.h"

#include "baked/sounds.h"
#include "menus/map/snake.h"
#include "menus/progress.h"

namespace sorvane {
namespace {

constexpr double stick_threshold = 0.4;

// The way along the snake that leads straight up or down from a button, if one does.
std::optional<Side> way_across(int index, Direction direction) {
    // A neighbour at the same height gives a sign of 0 and never matches. Neighbours outside the
    // panel are skipped, so up and down can't lead into another world.
    for (const Side side : {Side::left, Side::right}) {
        const int neighbour = side == Side::left ? index - 1 : index + 1;
        if (neighbour < 0 || neighbour >= levels_per_world) continue;
        if (sign(snake[neighbour].y - snake[index].y) == (direction == Direction::down ? 1 : -1)) return side;
    }
    return std::nullopt;
}

// Shows the press of a button that has just been tapped.
bool takes_tap(MenuButton* button) {
    if (!tapped_on(button)) return false;
    button->show_pressed();
    return true;
}

} // namespace

// Each reader runs only if those before it have started nothing, so the first choice of a frame stands.
void LightFrame::step() {
    if (state == State::choosing) read_directions();
    if (state == State::choosing) read_buttons();
    if (state == State::choosing && tapped(*this)) read_taps();
    // Runs in every state, so a held direction goes on during a toggle; can_move stops it before
    // the texts show and once the panel is being left.
    if (pacer.repeats()) move_level_selection();
}

void LightFrame::read_directions() {
    bool fresh = false;
    ButtonSet<Direction> held;
    for (const Direction direction : directions) {
        held.set(direction, arrow_held(*this, direction) || stick_leans(*this, direction, stick_threshold));
        fresh = fresh || arrow_pressed(*this, direction);
    }
    // Of two opposite directions, right beats left and down beats up.
    if (held.has(Direction::right)) held.set(Direction::left, false);
    if (held.has(Direction::down)) held.set(Direction::up, false);

    // A stick has no press event, so a direction that was not held in the last frame counts as a
    // press too. This must be compared before pacer.held is overwritten.
    fresh = fresh || held.any_beyond(pacer.held);
    pacer.held = held;
    if (fresh && pacer.takes_fresh_press()) move_level_selection();
}

void LightFrame::read_buttons() {
    const auto pressed = [&](Key key, PadButton button) {
        return input().pressed(key) || input().pressed(game().playing_index, button);
    };
    // One action at most per frame, with confirm first.
    if (confirm_pressed(*this)) {
        start_selected_level();
    } else if (back_pressed(*this)) {
        leave_for("Title");
    } else if (game().possum_mode_unlocked && pressed(Key::p, PadButton::face3)) {
        toggle_possum_mode();
    } else if (timer_mode_offered(game()) && pressed(Key::t, PadButton::face4)) {
        toggle_timer_mode();
    }
}

void LightFrame::read_taps() {
    for (const LevelButton& button : all<LevelButton>()) {
        // A tap on a locked level does nothing.
        if (!tapped_on(&button) || !is_unlocked(game(), button.level)) continue;
        // A tap selects and starts at once, so the highlight need not move.
        list_selected = button.level - starting_level;
        return start_selected_level();
    }
    for (const Side side : {Side::left, Side::right}) {
        if (!takes_tap(get(side == Side::left ? prev_button : next_button))) continue;
        play(snd_ui_click);
        return change_world(side);
    }
    const PhoneWidgets& widgets = *get(phone_widgets);
    if (takes_tap(get(widgets.home_button))) {
        leave_for("Title");
    } else if (takes_tap(get(widgets.panic_button))) {
        toggle_possum_mode();
    } else if (takes_tap(get(widgets.timer_button))) {
        toggle_timer_mode();
    }
}

void LightFrame::start_selected_level() {
    get(button_list[list_selected])->show_pressed();
    leave_for(level_room(selected_level()));
}

void LightFrame::move_level_selection() {
    // While can_move is false the pacer is not even asked.
    const std::optional<Direction> direction = can_move ? pacer.try_move() : std::nullopt;
    if (!direction) return;
    if (direction == Direction::left || direction == Direction::right) {
        step_along_snake(left_if(direction == Direction::left));
    } else if (const std::optional<Side> side = way_across(list_selected, *direction)) {
        step_along_snake(*side);
    }
}

void LightFrame::step_along_snake(Side side) {
    const int stride = side == Side::left ? -1 : 1;
    const int level = selected_level() + stride;
    // Only a step forward asks for an unlocked level; a step back needs just a level that exists,
    // so level 1 has no way left.
    if (!is_recorded_level(level) || (stride > 0 && !is_unlocked(game(), level))) return;

    list_selected += stride;
    // From level 20 a step right gives index 10, which is level 21 and the next world.
    if (list_selected < 0 || list_selected >= levels_per_world) change_world(side);
    // After a change of world no button matches the selected level, so all of them lose their
    // highlight.
    highlight_selected_level();
}

} // namespace sorvane
