/*
 * Spells each credit with one actor per letter, and lets the positions of those letters decide
 * when the next credit may come. Credits checks at intervals and launches the first line left once
 * nothing is in the way; each letter then arrives, leaves and removes itself on its own timers.
 * The three virtual methods let a subclass change the layout and keep this pacing.
 */
#include "cutscenes/ending/credits.h"

#include "core/fonts.h"
#include "platform/graphics/canvas.h"

namespace sorvane {
namespace {

constexpr double flight_frames = 24;
constexpr double frames_between_letters = 6;
constexpr double check_period = 30;
constexpr double title_lift = 32;

} // namespace

void AreaClearLetter::fly_to(Vec2 place, double wait) {
    delay = wait;
    vspeed = units(0.3);
    move_to(place, {flight_frames, Ease::in_out_quad, delay});
    leave_timer.arm(270);
    // The 22nd letter has a delay of 21 * 6 = 126, so its flight out ends at 270 + 126 + 24 = 420,
    // exactly when it is removed.
    end_timer.arm(420);
}

void AreaClearLetter::run_timers() {
    if (due(leave_timer)) tween(Property::y, y - view_size().y, {flight_frames, Ease::in_out_quad, delay});
    if (due(end_timer)) remove();
}

void AreaClearLetter::draw(Canvas& canvas) const {
    canvas.text(*font, {&letter, 1}, canvas.origin() + position());
}

void Credits::run_timers() {
    // With no lines left the timer is not armed again, so the checks end.
    if (!due(check_timer) || lines.empty()) return;
    check_timer.arm(check_period);
    for (const AreaClearLetter& letter : all<AreaClearLetter>()) {
        if (in_the_way(letter)) return;
    }
    show_next_credit();
}

double Credits::height_of(Row row) const {
    return view_size().y / 2 + 3 - (row == Row::title ? title_lift : 0);
}

Vec2 Credits::launch_point(Row /*row*/) const {
    return {view_size().x / 2 - 8, view_size().y + 3};
}

void Credits::show_next_credit() {
    spell(lines.front().name, cutscene_font_shadow, Row::name);
    spell(lines.front().title, cutscene_font_green, Row::title);
    lines = lines.subspan(1);
}

void Credits::spell(std::string_view text, const Font& font, Row row) {
    Vec2 place{(view_size().x - font.width(text)) / 2, height_of(row)};
    double delay = 0;
    for (const char letter : text) {
        create<AreaClearLetter>(launch_point(row), layer::text, letter, font).fly_to(place, delay);
        place.x += font.width({&letter, 1});
        delay += frames_between_letters;
    }
}

} // namespace sorvane
