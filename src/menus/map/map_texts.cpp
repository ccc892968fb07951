/*
 * Writes the heading, the best times and the button hints of a map straight in screen coordinates.
 * Nothing is kept between calls: each place is worked out from the measured width of the texts
 * beside it, so a longer name or sign pushes its neighbours along.
 */
#include "menus/map/map_texts.h"

#include <algorithm>

#include "art/menus/level_select.h"
#include "core/fonts.h"
#include "menus/controls.h"
#include "menus/progress.h"
#include "platform/graphics/canvas.h"

namespace sorvane {
namespace {

constexpr const Font& font = cutscene_font_white;
constexpr double gap = 30;
constexpr double top_line = 12;
constexpr double longest_heading = 300; // a boss's name and its badges, which the best time must not cover

// In the order of the worlds.
constexpr std::string_view boss_names[] = {"PIZZA SLICE", "MR TURTLE FACTS", "ZARO", "PARTY TIME",
                                           "LORD VIDERA"};

const char* on_or_off(bool on) {
    return on ? "ON" : "OFF";
}

} // namespace

std::string level_name(int level_number) {
    if (level_number % levels_per_world != 0) return "LEVEL " + std::to_string(level_number);
    // Level 30 gives 30 / 10 - 1 = 2, which is ZARO.
    return std::string(boss_names[level_number / levels_per_world - 1]);
}

void draw_level_heading(Canvas& canvas, const GameState& game, int level_number, std::string_view name) {
    canvas.text(font, name, {gap, top_line});
    Vec2 next{gap + font.width(name) + 8, top_line};
    if (level_number <= game.highest_level) {
        // The hard badge replaces the normal one; a level never wears both.
        const bool hard = std::ranges::count(game.hard_list, level_number) > 0;
        canvas.sprite(hard ? spr_hard_badge : spr_completed_badge, 0, next);
        // Only a cleared level takes up this place. After a name 100 wide, the star stands at 168
        // if the level is cleared and at 138 if not.
        next.x += gap;
    }
    if (has_star(level_number)) {
        canvas.sprite(holds_star(game, level_number) ? spr_star_badge : spr_star_badge_empty, 0,
                      next - Vec2{0, 2});
    }
}

void draw_best_times(Canvas& canvas, const GameState& game, int level_number, const std::string& total) {
    const std::string best = '%' + best_time(game, level_number);
    const std::string sum = "TOTAL:" + total;
    const double centred = (game.screen_width - (font.width(best) + gap + font.width(sum))) / 2;
    // On a screen 960 wide, texts of 150 and 250 would be centred from 265, so they start at 300
    // instead. Texts of 100 and 200 start at 315.
    const double left = std::max(centred, longest_heading);
    canvas.text(font, best, {left, top_line});
    canvas.text(font, sum, {left + font.width(best) + gap, top_line});
}

void draw_button_hints(Canvas& canvas, const GameState& game) {
    const ButtonSigns signs = button_signs(game);
    const double foot = game.screen_height - 36;
    const std::string back = signs.back + " BACK";
    const std::string start = signs.confirm + " START";
    // Measured from the right, so that the text ends one gap before the screen's edge.
    const double start_x = game.screen_width - gap - font.width(start);
    canvas.text(font, back, {gap, foot});
    canvas.text(font, start, {start_x, foot});

    if (game.possum_mode_unlocked) {
        canvas.text(font, signs.possum_mode + " PANIC MODE: " + on_or_off(game.possum_mode),
                    {2 * gap + font.width(back), foot});
    }
    if (timer_mode_offered(game)) {
        const std::string timer = signs.timer_mode + " TIMER: ";
        // Measured with ON whatever the mode, so the line does not jump when it is switched; OFF
        // just reaches further into the gap.
        canvas.text(font, timer + on_or_off(game.timer_mode),
                    {start_x - gap - font.width(timer + "ON"), foot});
    }
}

} // namespace sorvane
