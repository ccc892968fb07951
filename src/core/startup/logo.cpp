/*
 * Animates the studio logo: Roravu hops from left to right, and the mask follows her centre and
 * uncovers the logo behind it. Her hops alternate between falling in `step` and resting on
 * `hop_timer`.
 */
#include "core/startup/logo.h"

#include <algorithm>

#include "art/core/logo.h"
#include "baked/sounds.h"
#include "platform/graphics/canvas.h"

namespace sorvane {
namespace {

constexpr Vec2 hop_velocity{units(28), units(-60)};
constexpr double ground_above_mask = 128;
constexpr double earshot = 1000;

} // namespace

QelLogo::QelLogo() : Actor(spr_qel_logo) {}

void QelLogo::step() {
    if (shows(spr_qel_logo_fade) && on_last_frame()) remove();
}

void QelLogo::fade() {
    replay(spr_qel_logo_fade);
}

void IntroLogoMask::draw(Canvas& canvas) const {
    canvas.rectangle(position(), {1.0 * spr_qel_logo.width, 1.0 * spr_qel_logo.height}, colours::black);
}

IntroRoravu::IntroRoravu() : Actor(spr_intro_roravu_bounce) {}

void IntroRoravu::on_create() {
    const auto* logo_mask = first<IntroLogoMask>();
    ground_line = logo_mask ? logo_mask->y - ground_above_mask : y;
}

void IntroRoravu::run_timers() {
    if (due(hop_timer)) hop();
}

void IntroRoravu::step() {
    if (y < ground_line) {
        // The armed timer keeps `land` from running again in each frame of her rest.
        fall();
    } else if (!hop_timer.armed()) {
        land();
    }
    // `max` lets the mask move only to the right.
    if (auto* logo_mask = first<IntroLogoMask>()) logo_mask->x = std::max(logo_mask->x, centre().x);
}

void IntroRoravu::land() {
    set_velocity({});
    replay(spr_intro_roravu_bounce);
    hop_timer.arm(12);
}

void IntroRoravu::hop() {
    // Just above the line, so that the next `step` lets her fall instead of landing her at once.
    y = ground_line - 2;
    set_velocity(hop_velocity);
    if (x + sprite_width() >= view_size().x) return;
    // Full gain at the middle of the view; 300 away from it gives 0.7, and 1000 or more gives 0.
    set_gain(snd_bounce, std::max(0.0, 1 - magnitude(centre().x - view_size().x / 2) / earshot));
    play(snd_bounce);
}

} // namespace sorvane
