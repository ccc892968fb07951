/*
 * A wall that shoots a balloon from its top edge, and then ignores further calls until its busy
 * timer has run out.
 */
#include "movers/floaters/balloon_hatch.h"

#include "art/movers/balloons.h"
#include "baked/sounds.h"
#include "movers/floaters/balloons.h"

namespace sorvane {
namespace {

constexpr double hard_mode_factor = 1.1;
constexpr double busy_frames = 30;

} // namespace

BalloonHatch::BalloonHatch() : Wall(spr_balloon_hatch) {}

void BalloonHatch::tunables(Tunables& list) {
    list.add("balloon_speed", balloon_speed);
    list.add("button_number", button_number);
}

void BalloonHatch::on_create() {
    // Upward is negative, so the default of -10 becomes -11 and the balloon climbs faster.
    if (game().hard_mode) balloon_speed *= hard_mode_factor;
}

void BalloonHatch::step() {
    if (shows(spr_balloon_hatch_shoot) && on_last_frame()) replay(spr_balloon_hatch);
}

void BalloonHatch::shoot_balloon() {
    if (busy_timer.armed()) return;
    busy_timer.arm(busy_frames);
    replay(spr_balloon_hatch_shoot);
    play(snd_bounce);
    // A balloon is placed by its left edge, so half its width is taken off to centre it.
    const Vec2 mouth{centre().x - spr_balloon_normal.width / 2.0, y};
    create<HatchBalloon>(mouth, depth + 1).vspeed = units(balloon_speed);
}

} // namespace sorvane
