/*
 * Drives a cactus up when a bomb's explosion touches it, and lets the boss turn it back at his
 * underside. The ram holds the movement and the resting height, to which the look and the final
 * hiding refer.
 */
#include "bosses/boss12/cactus.h"

#include "art/bosses/boss12_arena.h"
#include "baked/sounds.h"
#include "bosses/boss12/bomb.h"

namespace sorvane {
namespace {

constexpr double reach = 256;
constexpr double flash_frames = 12;
constexpr double frames_at_top = 12;
constexpr Motion hiding{18, Ease::in_out_quad};
constexpr double hide_delay = 120;
constexpr double hidden_depth = 64;

} // namespace

Boss12Cactus::Boss12Cactus() : Hazard(spr_boss12_cactus), ram(-reach, frames_at_top) {}

void Boss12Cactus::run_timers() {
    if (due(flash_timer)) flash_white = false;
    ram.run_timers(*this);
    if (ram.at_rest()) show(spr_boss12_cactus);
    if (due(hide_timer)) tween(Property::y, ram.rest_y() + hidden_depth, hiding);
}

void Boss12Cactus::contacts() {
    if (!touching<Boss12Explosion>()) return;
    // A blast that touches it away from rest only renews the flash, and doesn't launch it again.
    if (ram.at_rest()) {
        ram.launch();
        show(spr_boss12_cactus_startled);
        play(snd_break);
    }
    flash_white = true;
    flash_timer.arm(flash_frames);
}

void Boss12Cactus::stop_under(double underside) {
    if (ram.driving()) ram.rebound(*this, underside);
}

void Boss12Cactus::hide_in(double frames) {
    // The delay is added to the caller's frames: 100 would make it hide after 220.
    hide_timer.arm(frames + hide_delay);
}

} // namespace sorvane
