/*
 * Drives an owner from its rest to the end of its reach, holds it there, and glides it back.
 * `step` ends the stroke and arms the wait, after which `run_timers` starts the return.
 */
#include "bosses/ram.h"

namespace sorvane {
namespace {

constexpr Motion gliding{18, Ease::in_out_quad};
constexpr double frames_until_ready = 19.2; // from the start of the glide

} // namespace

void Ram::run_timers(Actor& owner) {
    owner.due(rest_timer_);
    if (owner.due(return_timer_)) glide_back(owner);
}

bool Ram::step(Actor& owner) {
    if (!driving_) return false;
    const double end_y = rest_y_ + reach_;
    owner.vspeed += sign(reach_) * standard_gravity;
    // The sign lets one test serve both directions. From rest 100 with reach -50 the end is 50: at
    // 60 the result is 10 and it drives on, at 48 it is -2 and it stops.
    if (sign(reach_) * (end_y - owner.y) > 0) return false;

    stop_at(owner, end_y);
    return_timer_.arm(frames_at_end_);
    return true;
}

void Ram::rebound(Actor& owner, double height) {
    stop_at(owner, height);
    owner.shake_camera(0.8);
    glide_back(owner);
}

void Ram::stop_at(Actor& owner, double height) {
    driving_ = false;
    owner.vspeed = 0;
    owner.y = height;
}

void Ram::glide_back(Actor& owner) {
    owner.tween(Property::y, rest_y_, gliding);
    rest_timer_.arm(frames_until_ready);
}

} // namespace sorvane
