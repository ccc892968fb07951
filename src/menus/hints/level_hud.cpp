/*
 * Keeps the keyboard hint, pause button and run timer at fixed places in the view. They are room
 * actors, so each adds the view corner again in end_step to stay put as the view moves.
 */
#include "menus/hints/level_hud.h"

#include "art/menus/buttons.h"
#include "art/menus/hints.h"
#include "baked/sounds.h"
#include "core/fonts.h"
#include "core/stage/stage_logic.h"
#include "menus/controls.h"
#include "platform/graphics/canvas.h"

namespace sorvane {
namespace {

constexpr double inset = 16;

} // namespace

KeyboardHint::KeyboardHint() : Actor(spr_keyboard_hint) {
    visible = false;
    appear_timer.arm(60);
}

void KeyboardHint::end_step() {
    visible = !appear_timer.armed() && game().keyboard_mode;
    place_at(view_corner() + view_size() - sprite_size() - Vec2{inset, inset});
}

PauseButton::PauseButton() : Actor(spr_pause_button) {
    visible = false;
    appear_timer.arm(30);
}

void PauseButton::run_timers() {
    if (due(appear_timer)) visible = true;
}

void PauseButton::step() {
    // A hidden button takes no taps, because tapped_on needs a visible widget.
    if (game().game_paused || !tapped_on(this)) return;
    play(snd_ui_click);
    game().game_paused = true;
}

void PauseButton::end_step() {
    place_at(view_corner() + Vec2{game().screen_width - 56, 12});
}

void PauseButton::on_goal_reached() {
    // Without the cancel, a goal reached within the first 30 frames would let the timer show the
    // button again.
    appear_timer.cancel();
    visible = false;
}

TimerBanner::TimerBanner() : Actor(spr_timer_banner) {}

void TimerBanner::end_step() {
    // With no stage present, the last time stays up.
    if (const auto* stage = first<StageLogic>()) time_string = stage->time_string();
    // The banner slides left until just this much shows. Text 100 wide gives 148, so the text
    // spans 32 to 132 and leaves 16 at the right edge.
    const double showing = cutscene_font_mono.width(time_string) + 3 * inset;
    place_at(view_corner() + Vec2{showing - sprite_width(), 10});
}

void TimerBanner::draw(Canvas& canvas) const {
    Actor::draw(canvas);
    canvas.text(cutscene_font_mono, time_string, position() + Vec2{sprite_width() - inset, -1},
                {.align = Align::right});
}

} // namespace sorvane
