/*
 * Slides a black panel and its edge across the view with a single tween of x from 0; draw() works
 * out both places from x, and the actor removes itself at the end.
 */
#include "core/transitions/wipe.h"

#include "art/core/transitions.h"
#include "platform/graphics/canvas.h"

namespace sorvane {
namespace {

constexpr double overlap = 2; // of panel and edge, so that no seam shows
constexpr double slide_delay = 6;
constexpr double slide_frames = 24;
constexpr double lifetime = 48; // the screen stays covered a little after the slide

} // namespace

void Wipe::on_create() {
    slide_timer.arm(slide_delay);
    end_timer.arm(lifetime);
}

void Wipe::run_timers() {
    if (due(end_timer)) remove();
    if (due(slide_timer)) {
        // The view's width plus the edge's, so the edge goes from just outside one side to just
        // outside the other.
        const double distance = view_size().x + spr_wipe.width;
        tween(Property::x, from_right() ? -distance : distance, {slide_frames, Ease::in_out_quad});
    }
}

void Wipe::draw(Canvas& canvas) const {
    const Sprite& edge = panel_right_of_edge() ? spr_wipe : spr_wipe_left;
    const Vec2 panel = view_size() + Vec2{2 * overlap, 0};
    const double edge_x = x + (from_right() ? view_size().x : -edge.width);
    // The panel laps 2 pixels over the edge and, being 4 wider than the view, reaches 2 past each
    // side when it covers it.
    const double panel_x = panel_right_of_edge() ? edge_x + edge.width - overlap : edge_x + overlap - panel.x;

    canvas.rectangle(canvas.origin() + Vec2{panel_x, 0}, panel, colours::black);
    canvas.repeat(edge, 0, canvas.origin() + Vec2{edge_x, 0}, false, true);
}

} // namespace sorvane
