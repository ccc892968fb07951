/*
 * Places the phone steering hint and lets the player move it. Both classes take their place from
 * the shared setting custom_direction_hint_pos through hint_place, so a drag on the pause menu
 * also moves the hint in play and the split between left and right. AdjustControls goes from its
 * first picture to the pressed one on a tap, and a timer then brings the sliding one, which can be
 * dragged.
 */
#include "menus/hints/direction_hint.h"

#include <algorithm>

#include "art/menus/hints.h"
#include "baked/sounds.h"
#include "core/hero/tovrik.h"
#include "menus/controls.h"

namespace sorvane {
namespace {

// A view too narrow to leave any play keeps the hint at its left edge.
double within_reach(const GameState& game, double screen_x) {
    // A screen 1344 wide allows 0 to 372, so a finger at 500 gives 372. The inner max keeps the
    // upper bound from falling below the lower, which std::clamp requires.
    return std::clamp(screen_x, 0.0, std::max(0.0, game.screen_width / 2 - 300));
}

Vec2 hint_place(const GameState& game) {
    return {within_reach(game, game.custom_direction_hint_pos), game.screen_height - 178};
}

} // namespace

DirectionHint::DirectionHint() : ScreenPicture(spr_direction_hint_big, "direction_hint") {
    visible = false;
}

void DirectionHint::end_step() {
    const GameState& state = game();
    visible = state.mobile && state.direction_hint && !hide && !state.dialog_box_open && !state.gameover &&
              !state.game_paused;
    place_at(hint_place(state));

    const std::optional<Side> steering = visible && hero() ? hero()->steering : std::nullopt;
    if (!steering) return show(spr_direction_hint_big);
    show(steering == Side::left ? spr_direction_hint_left_big : spr_direction_hint_right_big);
}

double DirectionHint::split_x() const {
    return hint_place(game()).x + sprite_width() / 2;
}

AdjustControls::AdjustControls() : Actor(spr_adjust_controls) {}

void AdjustControls::run_timers() {
    if (due(ready_timer)) show(spr_adjust_controls_slide);
}

void AdjustControls::step() {
    if (shows(spr_adjust_controls_slide)) {
        drag();
    } else if (shows(spr_adjust_controls) && tapped_on(this)) {
        show(spr_adjust_controls_down);
        play(snd_ui_click);
        ready_timer.arm(6);
    }
    // Runs after drag, so the picture follows the finger within the same step.
    follow_setting();
}

void AdjustControls::follow_setting() {
    visible = game().direction_hint;
    place_at(view_corner() + hint_place(game()));
}

void AdjustControls::drag() {
    // It moves only once the finger does, so that a mere touch leaves it where it is.
    const bool moved = dragging && input().touch_position().x != last_touch_x;
    // A drag must begin with a tap on the widget, but then lasts while the finger is held, even if
    // it slides off.
    dragging = visible && input().touch_held() && (dragging || tapped_on(this));
    last_touch_x = input().touch_position().x;
    if (!dragging || !moved) return;
    game().custom_direction_hint = true;
    game().custom_direction_hint_pos = within_reach(game(), last_touch_x);
}

} // namespace sorvane
