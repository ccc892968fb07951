/*
 * Moves a panel in and out of view and fades the darkness with it; the derived class draws its
 * contents over that darkness through draw_panel.
 */
#include "menus/modal/modal_panel.h"

#include "platform/graphics/canvas.h"

namespace sorvane {
namespace {

constexpr double darkness = 0.86;

} // namespace

void ModalPanel::drop_in(const Drop& drop) {
    place_at(view_corner() + Vec2{game().screen_width / 2 - drop.left, drop.start_y});
    // With the default drop and a screen 540 high, the panel comes to rest 270 - 56 = 214 below
    // the camera's top edge.
    tween(Property::y, game().cameray + game().screen_height / 2 - drop.above_middle,
          {slide_frames, Ease::out_bounce});
    alpha = 0;
    tween(Property::alpha, darkness, {24, Ease::in_out_quad});
}

void ModalPanel::rise_to(double parking_y) {
    tween(Property::y, game().cameray + parking_y, {slide_frames, Ease::out_quad});
    // The fade ends at frame 18 + 12 = 30, before the slide's 42 are over.
    tween(Property::alpha, darkness, 0, {.frames = 12, .ease = Ease::in_out_quad, .delay = 18});
}

void ModalPanel::draw(Canvas& canvas) const {
    canvas.rectangle(canvas.origin(), canvas.size(), colours::ink, alpha);
    draw_panel(canvas);
}

} // namespace sorvane
