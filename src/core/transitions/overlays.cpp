/*
 * Three separate covers for the view: a black one that gives way to a block reveal after a delay,
 * a white one that fades, and a black bar.
 */
#include "core/transitions/overlays.h"

#include <algorithm>

#include "core/transitions/transitions.h"
#include "platform/graphics/canvas.h"

namespace sorvane {
namespace {

// The node-walking maps take their overlay away themselves.
constexpr std::string_view rooms_that_keep_overlay[] = {"MapBeach", "MapCastle", "MapCave", "MapForest",
                                                        "MapSnow"};
constexpr double reveal_delay = 12;

} // namespace

void BlackOverlay::on_create() {
    reveal_timer.arm(reveal_delay);
}

void BlackOverlay::run_timers() {
    if (!due(reveal_timer) || std::ranges::count(rooms_that_keep_overlay, world().room_name()) > 0) return;
    // Without a Transitions actor there is no reveal, and the overlay is simply removed.
    if (auto* transitions = first<Transitions>()) transitions->reveal_with_blocks();
    remove();
}

void BlackOverlay::draw(Canvas& canvas) const {
    canvas.rectangle(canvas.origin(), canvas.size(), colours::black);
}

void WhiteFlash::step() {
    // Fading from 1 would take 25 steps; the tolerance below absorbs the rounding left by repeated
    // subtraction.
    alpha -= 0.04;
    if (alpha < tolerance) remove();
}

void WhiteFlash::draw(Canvas& canvas) const {
    canvas.rectangle(canvas.origin(), canvas.size(), colours::white, alpha);
}

void Letterbox::draw(Canvas& canvas) const {
    // Makes the bar slightly taller than half the view: 185 for a height of 360.
    constexpr double overhang = 5;
    canvas.rectangle({canvas.origin().x, y}, {canvas.size().x, canvas.size().y / 2 + overhang},
                     colours::black);
}

} // namespace sorvane
