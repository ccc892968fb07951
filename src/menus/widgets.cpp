/*
 * Draws menu buttons and panel titles, and animates the button that is selected.
 */
#include "menus/widgets.h"

#include "core/fonts.h"
#include "platform/graphics/canvas.h"

namespace sorvane {

void MenuButton::draw(Canvas& canvas) const {
    // A copy, so dimming touches this drawing and not the button's own look.
    Look drawn = look();
    if (dimmed) drawn.effect = Effect::dimmed;
    canvas.sprite(*sprite_index, image_frame(), position(), drawn);
}

void swell_if(bool selected, Actor& button) {
    constexpr Vec2 swollen{1.1, 1.1};
    // A tween still running would overwrite the scale set below.
    button.stop_tween(Property::xscale);
    button.stop_tween(Property::yscale);
    button.xscale = button.yscale = selected ? swollen.x : 1;
    // Holds 1.1 for 6 frames, then settles within 18 more.
    if (selected) button.scale(swollen, {1, 1}, {.frames = 18, .ease = Ease::out_back, .delay = 6});
}

void draw_panel_title(Canvas& canvas, std::string_view title, Vec2 top) {
    canvas.text(fnt_dialog, title, top + Vec2{0, 2}, {.align = Align::centre, .tint = colours::black});
    canvas.text(fnt_dialog, title, top, {.align = Align::centre});
}

} // namespace sorvane
