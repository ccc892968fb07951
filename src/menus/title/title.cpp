/*
 * Runs the title from its reveal to the change of room. Timers let the player start after 30
 * frames, blink the prompt and, once a start is made, cover the screen and leave; step listens to
 * pads, touch and keys in between. can_start opens and shuts both the input and the prompts, while
 * go ends the listening for good.
 */
#include "menus/title/title.h"

#include <algorithm>
#include <cmath>

#include "art/menus/title.h"
#include "baked/sounds.h"
#include "core/fonts.h"
#include "core/transitions/transitions.h"
#include "menus/controls.h"
#include "menus/modal/settings_menu.h"
#include "menus/progress.h"
#include "menus/title/title_scene.h"
#include "platform/graphics/canvas.h"
#include "scenery/sea_light_fade.h"
#include "scenery/wave_shader.h"

namespace sorvane {
namespace {

constexpr double flash_frames = 12;
constexpr double settings_strip = 64; // a touch this near the top is meant for the gear
constexpr std::string_view change_user_line = "} CHANGE USER";

} // namespace

void Title::on_create() {
    fade_actor = create<SeaLightFade>({}, 0);
    create<TitleCamera>({});
    create<HoveringDecal>(room_middle(world()) - Vec2{spr_logo.width / 2.0, 148}, -5, spr_logo, "logo",
                          Hover(4));

    // Has to come before the theme, or it would silence that as well.
    stop_all_sounds();
    play(snd_title_theme);
    first<Transitions>()->reveal_with_blocks();
    ready_timer.arm(30);
    flash_timer.arm(flash_frames);
}

void Title::run_timers() {
    if (due(ready_timer)) allow_start();
    if (due(flash_timer)) {
        flash_timer.arm(flash_frames);
        // Unpaired, the prompt changes every 12 frames. Once a user is paired this is true each
        // time, so the prompt stays lit.
        flash_on = !flash_on || pairing.paired();
    }
    if (due(cover_timer)) first<Transitions>()->cover_with_spinning_blocks();
    if (due(leave_timer)) world().go_to(return_to_map(game(), "CutsceneSorvaneIntro"));
}

void Title::allow_start() {
    can_start = true;
    if (!game().mobile) return;
    // Made on mobile only; elsewhere settings_button stays empty.
    settings_button = create<SettingsButton>(view_corner() + Vec2{game().screen_width - 52, 16}, 0);
}

void Title::step() {
    if (go) return;
    // Pads are read even before can_start, so that pairing can begin during the reveal. A start
    // asked for that early is dropped by the next line.
    const bool by_pad = pairing.read_pads(*this);
    // While the account picker is up, neither Enter nor a touch may start the game behind it.
    if (!can_start || pairing.showing_account_picker()) return;

    // A tap at height 40 is left to the gear and one at 65 starts the game. An open settings panel
    // keeps every tap to itself.
    const bool by_touch = tapped(*this) && input().touch_position().y > settings_strip && !settings_open();
    // If start and quit come in the same frame, start wins.
    if (by_pad || by_touch || input().pressed(Key::enter)) {
        start_game();
    } else if (quit_pressed()) {
        world().services().system->quit();
    }
}

bool Title::settings_open() const {
    return first<SettingsMenu>() != nullptr;
}

bool Title::quit_pressed() const {
    // Escape quits on any platform, the pad's button only on Windows and only while the keyboard
    // is not in use.
    const bool pc_pad = game().console_mode == ConsoleMode::windows && !game().keyboard_mode;
    return input().pressed(Key::escape) ||
           (pc_pad && input().released(game().playing_index, PadButton::face2));
}

void Title::start_game() {
    // Also takes the prompts and the exit hint off the screen at once.
    can_start = false;
    go = true;
    discard(settings_button);
    stop_all_sounds();
    restore_music(*this); // a pad can start the game from under the settings panel
    play(snd_pop);
    cover_timer.arm(6);
    // Leaves at frame 126, which gives the cover 120 frames to close.
    leave_timer.arm(6 + 120);
}

void Title::end_step() {
    if (Backdrop* rays = world().backdrop("Background_2")) {
        rays->alpha = get(fade_actor)->light();
        // Centred across the view: a picture 200 wider than the screen begins 100 to the left of
        // the view's corner.
        rays->position = view_corner() + Vec2{(game().screen_width - rays->sprite->width) / 2, 0};
    }
    for (SeaShader& wave : all<SeaShader>()) wave.visible = !settings_open();
}

std::string Title::prompt() const {
    if (game().mobile) return "TOUCH TO START";
    switch (game().console_mode) {
    case ConsoleMode::xbox_one: return pairing.paired() ? "{ START GAME" : "PRESS {";
    case ConsoleMode::other: return "PRESS ANY BUTTON";
    default: return "PRESS " + button_signs(game()).confirm + " TO START";
    }
}

void Title::draw(Canvas& canvas) const {
    if (can_start && game().console_mode == ConsoleMode::windows) {
        canvas.text(cutscene_font_white, button_signs(game()).back + " EXIT", view_corner() + Vec2{16, 16});
    }
    if (can_start && flash_on && !settings_open()) draw_prompts(canvas);
    if (pairing.paired()) draw_gamer(canvas);
}

void Title::draw_prompts(Canvas& canvas) const {
    const Vec2 under_logo = view_corner() + view_size() / 2 + Vec2{0, spr_logo.height - 94.0};
    const std::string first_line = prompt();
    if (!pairing.paired()) {
        canvas.text(cutscene_font_shadow, first_line, under_logo, {.align = Align::centre});
        return;
    }
    // The pair is centred as one block, so that its two button signs stand in one column.
    const double widest =
        std::max(cutscene_font_shadow.width(first_line), cutscene_font_shadow.width(change_user_line));
    // Rounding down keeps the offset whole: a widest line of 301 moves the block left by 150, not
    // 150.5.
    const Vec2 left_edge{under_logo.x - std::floor(widest / 2), under_logo.y};
    canvas.text(cutscene_font_shadow, first_line, left_edge);
    canvas.text(cutscene_font_shadow, change_user_line, left_edge + Vec2{0, 34});
}

void Title::draw_gamer(Canvas& canvas) const {
    // Without a picture the name is still drawn, at the same place.
    if (const Sprite* picture = pairing.gamer_picture()) {
        canvas.sprite(*picture, 0, view_corner() + Vec2{10, 10}, {.xscale = 0.75, .yscale = 0.75});
    }
    canvas.text(fnt_display_name, game().display_name, view_corner() + Vec2{64, 24});
}

} // namespace sorvane
