/*
 * Chooses the hero's picture from his state. choose_pose() goes from the strongest claim to the
 * weakest: bubble, wall and mount first, then cannon, sand, climbing, the goal and landing, and
 * ordinary movement last. It reads state that the movement code has set, and of that state it
 * changes little but the side he faces.
 */
#include "core/hero/tovrik.h"

#include "art/core/possum.h"

namespace sorvane {
namespace {

constexpr int flip_end_frame = 9;
constexpr double struggle_depth = 12; // he struggles once his centre is this near the sand's surface

} // namespace

void Tovrik::choose_pose() {
    if (in_bubble) show(poses().s_struggle);
    if (slide.touching && !dead) show(SpritePair{spr_panic_wall_left, spr_panic_wall_right}[*slide.touching]);
    if (riding || in_bubble || slide.clinging) return;

    if (!poses().loops(sprite_index)) hold_last_frame();
    if (dead || !has_entered) return;

    if (cannon.flying)
        show(poses().s_spin);
    else if (sand.inside && y > sand.surface_y - struggle_depth)
        show(poses().s_struggle);
    else if (grip.climbing)
        choose_climbing_pose();
    else if (exit_animation)
        settle_beside_goal();
    else if (shows_landing())
        finish_landing_pose();
    else if (!game().dialog_box_open)
        choose_moving_pose();
}

void Tovrik::choose_moving_pose() {
    const Wardrobe& pose = poses();
    // At a standstill the old side is kept, so he idles facing the way he last moved.
    if (!is_zero(hspeed)) facing = left_if(hspeed < 0);

    if (on_ground || jump.amnesty > 0 || rider.on_platform) {
        if (slide.skidding) return;
        // Left is tested first: steering right while still sliding left shows the left walk until
        // the slide ends.
        if (steering == Side::left || hspeed < 0)
            switch_to(pose.s_walk.left);
        else if (steering || hspeed > 0)
            switch_to(pose.s_walk.right);
        else
            switch_to(pose.s_idle[facing]);
    } else if (vspeed < 0) {
        // double_jump() clears this flag, so it tells a first jump from a flip. When he falls with
        // it spent, no branch applies and the flip stays on show.
        switch_to(can_double_jump ? pose.s_jump[facing] : pose.s_flip[facing]);
    } else if (vspeed > 0 && can_double_jump) {
        const bool mid_flip = pose.s_flip.has(sprite_index) && image_frame() != flip_end_frame;
        if (!mid_flip) switch_to(pose.s_fall[facing]);
    }
}

void Tovrik::choose_climbing_pose() {
    const bool moving = !is_zero(hspeed);
    if (moving) facing = left_if(hspeed < 0);
    show(moving && !grip.on_hook ? poses().s_climb[facing] : poses().s_climb_idle[facing]);
}

void Tovrik::finish_landing_pose() {
    if (on_last_frame()) replay(poses().s_idle[side_shown(poses().s_ground)]);
}

void Tovrik::settle_beside_goal() {
    const Wardrobe& pose = poses();
    // The changes run over several frames: jump becomes fall as he comes down, and fall becomes
    // idle once the floor has stopped him.
    if (vspeed > 0 && pose.s_jump.has(sprite_index)) replay(pose.s_fall[side_shown(pose.s_jump)]);
    if (vspeed != 0) return; // only the floor stops him exactly; the top of a hop comes within tolerance
    if (pose.s_fall.has(sprite_index)) replay(pose.s_idle[side_shown(pose.s_fall)]);
    if (pose.s_flip.has(sprite_index)) replay(pose.s_idle[side_shown(pose.s_flip)]);
}

} // namespace sorvane
