/*
 * Lets the hero push crates by running into them. Each frame meet_crates() looks one step ahead,
 * lean_on() sets him flush with the crate, and the crate is then given his speed.
 * run_pushing_timers() adds sweat, footsteps and rumble while that lasts.
 */
#include "core/hero/tovrik.h"

#include <algorithm>

#include "art/core/effects.h"
#include "baked/sounds.h"

namespace sorvane {
namespace {

constexpr int least_overlap = 4; // any less, and he is on the crate or under it
constexpr int release_frames = 6;

} // namespace

void Tovrik::meet_crates() {
    const Box mine = box();
    const auto beside = [&](const Crate& crate) {
        return mine.bottom > crate.bbox_top() + least_overlap &&
               mine.top < crate.bbox_bottom() - least_overlap;
    };
    const Vec2 ahead{x + hspeed, y};
    if (Crate* crate = meets_at<Crate>(ahead, beside))
        lean_on(*crate);
    else if (!meets_at<Crate>(ahead))
        push.current_crate = {};

    // The delay bridges short gaps in contact: lean_on() sets it to 6, it drops to 5 in the same
    // frame, and pushing ends on the sixth frame without a crate.
    if (push.pushing_crate && push.crate_release_delay == 0) {
        push.pushing_crate = false;
        world().services().haptics->set_motors(0, 0, 0);
    }
    push.crate_release_delay = approach(push.crate_release_delay, 0, 1);

    if (Crate* crate = push.pushing_crate ? get(push.current_crate) : nullptr) {
        crate->push(crate->blocked(left_if(hspeed < 0)) ? 0 : hspeed);
    }
}

void Tovrik::lean_on(Crate& crate) {
    push.current_crate = crate;
    push.crate_release_delay = release_frames;

    // These are the x values at which his mask just touches the crate. With its left edge at 100
    // and his mask reaching to 20, x = 83 is set back to 80; the divide decides which side he
    // belongs to.
    const double flush_left = crate.bbox_left() - mask->box.right;
    const double flush_right = crate.bbox_right() - mask->box.left;
    const double divide = crate.x + mask->width / 2.0;
    if (x > flush_left && x < divide) x = flush_left;
    if (x < flush_right && x > divide) x = flush_right;
    if (crate.blocked(left_if(hspeed < 0))) hspeed = 0;

    if (push.pushing_crate) return;
    push.pushing_crate = true;
    hspeed = std::clamp(hspeed, -run_speed(), run_speed());
}

void Tovrik::run_pushing_timers() {
    const bool straining = push.pushing_crate && !is_zero(hspeed);
    if (due(push.sweat_timer)) {
        // Re-armed even when he is not straining, so the beat goes on and the effects can return.
        push.sweat_timer.arm(30);
        const Vec2 brow{x - 4, bbox_top() - 4.0};
        if (straining) puff(spr_puff_sweat, brow, {-16.0 * sign(hspeed), -16}, 0, {18, Ease::in_out_quad});
    }
    if (due(push.footstep_timer)) {
        push.footstep_timer.arm(12);
        if (push.pushing_crate && on_ground && steering) {
            push.step_1 = !push.step_1;
            play(push.step_1 ? snd_step_1 : snd_step_2);
        }
        if (straining) rumble(hspeed < 0 ? Rumble::crate_left : Rumble::crate_right);
    }
}

} // namespace sorvane
