/*
 * Draws a ribbon with its text and slides it by the text's width plus 42, in on creation and back
 * on slide_out().
 */
#include "cutscenes/director/banner.h"

#include "core/fonts.h"
#include "platform/graphics/canvas.h"

namespace sorvane {
namespace {

constexpr double text_inset = 14;
constexpr double slack = 42; // how much more of the ribbon shows than its text needs

} // namespace

Banner::Banner(Side from, const Sprite& ribbon, std::string_view words)
    : Actor(ribbon), name(from == Side::left ? "cutscene_title_left" : "cutscene_title_right"), side(from),
      text(words) {}

void Banner::slide(Side way) {
    // With the text 14 in from the ribbon's leading end, 42 - 14 = 28 pixels of ribbon show behind
    // it.
    tween(Property::x, x + toward(way, cutscene_font_black.width(text) + slack), {24, Ease::out_quad});
}

void Banner::draw(Canvas& canvas) const {
    Actor::draw(canvas);
    if (side == Side::left)
        canvas.text(cutscene_font_black, text, {x + sprite_width() - text_inset, y}, {.align = Align::right});
    else
        canvas.text(cutscene_font_black, text, {x + text_inset, y});
}

} // namespace sorvane
