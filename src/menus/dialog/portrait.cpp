/*
 * Switches a speaker's picture between rest, speech and blink, with the blink chosen by timer and
 * ended by step.
 */
#include "menus/dialog/portrait.h"

namespace sorvane {
namespace {

constexpr double blink_period = 54;

} // namespace

void Portrait::on_create() {
    blink_timer.arm(blink_period);
}

void Portrait::run_timers() {
    if (!due(blink_timer)) return;
    blink_timer.arm(blink_period);
    // Blinking needs the rest picture, so it never interrupts speech. One chance in three per 54
    // frames averages a blink in 162.
    if (speaker->blink && shows(speaker->rest) && looks_random().one_in(3)) replay(*speaker->blink);
}

void Portrait::step() {
    if (sprite_index == speaker->blink && on_last_frame()) show(speaker->rest);
}

void Portrait::present(const Speaker& next) {
    speaker = &next;
    replay(next.rest);
}

void Portrait::set_speaking(bool now) {
    if (now != speaking()) replay(now ? speaker->speak : speaker->rest);
}

} // namespace sorvane
