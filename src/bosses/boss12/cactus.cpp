#include "bosses/boss12/cactus.h"

#include "art/bosses/boss12_arena.h"
#include "baked/sounds.h"
#include "bosses/boss12/bomb.h"

namespace sorvane {
namespace {

constexpr double reach = 256;
constexpr double flash_frames = 12;
constexpr double frames_at_top = 12;
constexpr Motion sinking{18, Ease::in_out_quad};
constexpr double frames_to_rest = 19.2;
constexpr double hide_delay = 120;
constexpr double hidden_depth = 64;

} // namespace

Boss12Cactus::Boss12Cactus() : Hazard(spr_boss12_cactus) {}

void Boss12Cactus::run_timers() {
    if (due(flash_timer)) flash_white = false;
    if (due(rest_timer)) {
        go = false;
        show(spr_boss12_cactus);
    }
    if (due(sink_timer)) sink_back();
    if (due(hide_timer)) tween(Property::y, origin_y + hidden_depth, sinking);
}

void Boss12Cactus::step() {
    if (!rising) return;
    vspeed -= standard_gravity;
    if (y > origin_y - reach) return;
    stop_at(origin_y - reach);
    sink_timer.arm(frames_at_top);
}

void Boss12Cactus::contacts() {
    if (!touching<Boss12Explosion>()) return;
    if (!go) rise();
    flash_white = true;
    flash_timer.arm(flash_frames);
}

void Boss12Cactus::rise() {
    go = true;
    rising = true;
    show(spr_boss12_cactus_startled);
    play(snd_break);
}

void Boss12Cactus::stop_under(double underside) {
    if (!rising) return;
    stop_at(underside);
    shake_camera(0.8);
    sink_back();
}

void Boss12Cactus::stop_at(double height) {
    rising = false;
    vspeed = 0;
    y = height;
}

void Boss12Cactus::sink_back() {
    tween(Property::y, origin_y, sinking);
    rest_timer.arm(frames_to_rest);
}

void Boss12Cactus::hide_in(double frames) {
    hide_timer.arm(frames + hide_delay);
}

} // namespace sorvane
