/*
 * Moves a hovering hotdog that, once triggered, aims at the hero every 18 frames and swims
 * straight in between. The trigger reaches the hotdogs through start_chase, blockers and helpers
 * act on them by touch, and the left daikon replaces one with a falling body. Each step settles
 * the velocity against the terrain before the move.
 */
#include "enemies/swimmers/chase_hotdog.h"

#include "art/enemies/hotdog.h"
#include "baked/sounds.h"
#include "core/hero/tovrik.h"
#include "enemies/senses.h"
#include "enemies/swimmers/swimming.h"
#include "mechanics/debris.h"
#include "movers/daikon/daikon.h"

namespace sorvane {
namespace {

constexpr SpritePair swimming{spr_chase_hotdog_left, spr_chase_hotdog_right};
constexpr double steer_period = 18;
constexpr int clearance = 10; // kept from floors and ceilings

} // namespace

ChaseHotdog::ChaseHotdog() : Hazard(swimming.right) {}

void ChaseHotdog::on_create() {
    steer_timer.arm(steer_period);
    hover.start_in();
}

void ChaseHotdog::run_timers() {
    if (due(steer_timer)) steer();
    hover.run(*this);
}

void ChaseHotdog::step() {
    // The offsets put both probed rows 10 outside the box, below its bottom and above its top, so
    // it turns before it touches.
    rebound_vertically(*this, clearance, -clearance);
    rebound_sideways(*this);
    const Vec2 next = next_across(*this);
    if (meets_at<Wall>(next, Wall::closed) || meets_at<ChaseHotdogBlocker>(next)) hspeed = 0;
    keep_out_of_terrain(*this);
}

void ChaseHotdog::contacts() {
    // While this lift lasts, steer returns early; otherwise the next aim would overwrite the
    // upward speed.
    if (touching<HotdogHelperUp>()) vspeed = -units(20);
    if (touching<DaikonLeft>()) {
        create<ChaseHotdogDead>(position(), depth);
        play(snd_boss_hurt);
        remove();
    }
}

void ChaseHotdog::start_chase() {
    chase = true;
    hover.stop();
}

void ChaseHotdog::steer() {
    // Arming comes before the early return, so the timer keeps running while there is no chase or
    // no hero.
    steer_timer.arm(steer_period);
    const Tovrik* tovrik = hero();
    if (!chase || !tovrik || touching<HotdogHelperUp>()) return;

    image_index = 0;
    // This replaces the whole velocity. If the result has only units(3) downward and the hero is
    // lower, the next statement makes it units(3.5). The picture is turned last so that it follows
    // the final course.
    set_velocity(heading(direction_of(tovrik->position() - position()), units(16)));
    // On a shallow course it makes a little more of the difference in height.
    if (magnitude(vspeed) < units(6)) vspeed += sign(tovrik->y - y) * units(0.5);
    face_heading(*this, swimming);
}

ChaseHotdogDead::ChaseHotdogDead() : Actor(spr_chase_hotdog_dead) {}

void ChaseHotdogDead::on_create() {
    vspeed = -units(10);
    // The body stays visible for the first 36 frames and then switches every 3.
    blink_timer.arm(36);
}

void ChaseHotdogDead::run_timers() {
    if (!due(blink_timer)) return;
    visible = !visible;
    blink_timer.arm(3);
}

void ChaseHotdogDead::step() {
    fall(standard_gravity, units(22));
    if (below_view(*this)) remove();
}

void ChaseHotdogTrigger::contacts() {
    if (done || !touching<Tovrik>()) return;
    // The flag is set for good, so a hotdog created later is not started by this trigger.
    done = true;
    for (ChaseHotdog& hotdog : all<ChaseHotdog>()) hotdog.start_chase();
}

} // namespace sorvane
