/*
 * Runs what frames a cutscene: bars that open and close, banners, backdrops that follow the view,
 * and the skip prompt. on_create() arms the timers of the opening. finish_cutscene(), which an
 * accepted skip calls, arms the close; that brings the bars together, slides the banners out and
 * then leads to the next room. The staging found by room name supplies the banners, the parallax
 * rules and that next room.
 */
#include "cutscenes/director/cutscene_logic.h"

#include <utility>

#include "baked/sounds.h"
#include "core/fonts.h"
#include "cutscenes/stage_camera.h"
#include "cutscenes/stagecraft.h"
#include "menus/controls.h"
#include "platform/graphics/canvas.h"

namespace sorvane {
namespace {

constexpr int prompt_depth = -4;
constexpr double bar_travel = 0.309;      // shares of the view's height
constexpr double band = 0.5 - bar_travel; // what an open bar still covers
constexpr double bar_overhang = 5;
constexpr double half_banner = 11;

} // namespace

void CutsceneLogic::on_create() {
    depth = prompt_depth;
    staging = &staging_of(world().room_name());
    create<StageCamera>(Vec2{world().room_width(), world().room_height()} / 2);
    top_letterbox = create<Letterbox>({left_edge(*this), top_edge(*this) - bar_overhang}, layer::front_top);
    bottom_letterbox = create<Letterbox>({left_edge(*this), view_centre(*this).y}, layer::front_top);

    open_timer.arm(18);
    unblock_timer.arm(24);
    // The bars finish at 18 + 24 = 42, and the banners have to wait for that, since the lower one
    // is placed from its bar's y.
    banner_timer.arm(54);
}

void CutsceneLogic::run_timers() {
    if (due(unblock_timer)) skip = Skip::idle;
    if (due(open_timer)) part_bars(bar_travel * view_size().y, Ease::out_back);
    if (due(banner_timer)) show_banners();
    if (due(prompt_timer)) skip = Skip::prompting;
    // Without such a room the scene stays where it is, behind closed bars.
    if (due(leave_timer) && world().has_room(staging->next_room)) world().go_to(staging->next_room);
    if (due(close_timer)) close();
}

void CutsceneLogic::read_input() {
    // Always the first pad, whichever one the player holds.
    if (tapped(*this) || input().pressed(Key::enter) || input().pressed(0, confirm_button(game())))
        press_skip();
}

void CutsceneLogic::before_draw() {
    for (const Parallax& rule : staging->parallax) {
        Backdrop* backdrop = world().backdrop(rule.layer);
        if (!backdrop) continue;
        // A follow of 1 moves with the view and 0 stays put in the room; with no follow_x, x is
        // left alone.
        if (rule.follow_x) backdrop->position.x = left_edge(*this) * *rule.follow_x;
        backdrop->position.y = top_edge(*this) * rule.follow_y + rule.lower_by;
    }
}

void CutsceneLogic::draw(Canvas& canvas) const {
    canvas.text(cutscene_font_white, skip_prompt(), {left_edge(*this) + 42, bottom_edge(*this) - 60});
}

void CutsceneLogic::finish_cutscene() {
    if (!std::exchange(finished, true)) close_timer.arm(12);
}

void CutsceneLogic::press_skip() {
    if (skip == Skip::idle) {
        // Presses during the next 6 frames do nothing, so a skip takes two separate presses: one
        // to bring up the prompt, one to accept it.
        skip = Skip::waiting;
        prompt_timer.arm(6);
    } else if (skip == Skip::prompting) {
        skip = Skip::done;
        play(snd_pop);
        finish_cutscene();
    }
}

std::string CutsceneLogic::skip_prompt() const {
    if (skip != Skip::prompting) return {};
    if (game().mobile) return "TAP TO SKIP";
    return game().console_mode == ConsoleMode::other ? "" : button_signs(game()).confirm + " SKIP";
}

void CutsceneLogic::part_bars(double distance, Ease ease) {
    // The distance counts from where the bar is now, so close() restores the starting place only
    // if the opening has ended.
    if (Letterbox* bar = get(top_letterbox)) bar->tween(Property::y, bar->y - distance, {24, ease});
    if (Letterbox* bar = get(bottom_letterbox)) bar->tween(Property::y, bar->y + distance, {24, ease});
}

void CutsceneLogic::show_banners() {
    const Letterbox* bottom_bar = get(bottom_letterbox);
    if (!staging->billing || !bottom_bar) return;
    const auto& [left_text, right_text, ribbons] = *staging->billing;
    // Centres a banner 22 high in the band: a view 600 high has a band of 0.191 * 600 = 114.6,
    // which gives 57.3 - 11 = 46.3.
    const double into_band = band * view_size().y / 2 - half_banner;
    const Vec2 off_left{left_edge(*this) - ribbons.left.width, top_edge(*this) + into_band};
    const Vec2 off_right{right_edge(*this), bottom_bar->y + into_band};
    banners = {create<Banner>(off_left, 0, Side::left, ribbons.left, left_text),
               create<Banner>(off_right, 0, Side::right, ribbons.right, right_text)};
}

void CutsceneLogic::close() {
    part_bars(-bar_travel * view_size().y, Ease::in_quad);
    for (const Ref<Banner> shown : banners) {
        if (Banner* banner = get(shown)) banner->slide_out();
    }
    // Longer than the 24 frames that bars and banners take, so both are done when the room
    // changes.
    leave_timer.arm(42);
}

} // namespace sorvane
