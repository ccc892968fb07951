/*
 * Draws the button hints of a node map in every case, and the heading and best times only where
 * the level has them. The hints grow from both edges: on the left each width pushes the next hint
 * onward, and on the right the timer hint is hung on the start hint.
 */
#include "menus/older/walker_texts.h"

#include "art/menus/level_select.h"
#include "core/fonts.h"
#include "menus/controls.h"
#include "menus/map/map_texts.h"
#include "menus/progress.h"
#include "platform/graphics/canvas.h"

namespace sorvane {
namespace {

constexpr const Font& font = cutscene_font_white;
constexpr double gap = 30;
constexpr double bumper_width = 48;

constexpr std::string_view boss_names[] = {"REVODEZEZAD", "HOTDOG", "SHARON", "THE ICECREAM", "LORD DURNAK"};

// The last level of each world goes by its boss. The division counts worlds from 1 and the index
// from 0, so the last level of world 2 gives 2 - 1 = 1, HOTDOG. The number must be at least 1 and
// lie within the five worlds named above.
std::string older_level_name(int level_number) {
    if (level_number % levels_per_world != 0) return level_name(level_number);
    return std::string(boss_names[level_number / levels_per_world - 1]);
}

// Returns the width that it takes.
double draw_hard_mode_hint(Canvas& canvas, bool hard_mode, Vec2 at) {
    const std::string_view state = hard_mode ? " HARD MODE: ON" : " HARD MODE: OFF";
    canvas.sprite(spr_lb_icon, 0, at);
    canvas.text(hard_mode ? cutscene_font_red : font, state, at + Vec2{bumper_width, 0});
    return bumper_width + font.width(state) + gap;
}

void draw_hints(Canvas& canvas, const GameState& game) {
    const bool xbox = game.console_mode == ConsoleMode::xbox_one;
    const ButtonSigns signs = xbox ? ButtonSigns{"{", "[", "]", "}"} : ButtonSigns{"`", "-", "~", "="};
    const double foot = game.screen_height - 36;

    const std::string back = signs.back + " BACK";
    canvas.text(font, back, {gap, foot});
    // The first hint begins one gap in, so if it is 100 wide it ends at 130, and the next begins
    // at 2 * 30 + 100 = 160.
    Vec2 next{2 * gap + font.width(back), foot};
    if (xbox) next.x += draw_hard_mode_hint(canvas, game.hard_mode, next);
    if (game.possum_mode_unlocked) canvas.text(font, signs.possum_mode + " POSSUM MODE", next);

    const std::string start = signs.confirm + " START";
    const Vec2 start_at{game.screen_width - gap - font.width(start), foot};
    canvas.text(font, start, start_at);
    if (timer_mode_offered(game)) {
        canvas.text(font, signs.timer_mode + " TIMER", start_at - Vec2{gap, 0}, {.align = Align::right});
    }
}

} // namespace

void draw_walker_texts(Canvas& canvas, const GameState& game, int level_number,
                       const std::string& total_time) {
    draw_hints(canvas, game);
    // Keeps other nodes' numbers away from the name and time lookups below.
    if (!is_recorded_level(level_number)) return;
    draw_level_heading(canvas, game, level_number, older_level_name(level_number));
    if (game.timer_mode) draw_best_times(canvas, game, level_number, total_time);
}

} // namespace sorvane
