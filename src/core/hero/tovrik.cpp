/*
 * Carries the hero through one frame. step reads the controls, settles his vertical speed from
 * jumps and gravity, then runs the vertical pass and, unless he stands by the goal or sits in a
 * cannon, the ground pass. The two passes cut his speeds down to what terrain, walls and platforms
 * allow, and leave their findings in shared state such as the jump flags. contacts tests what he
 * touches, and end_step brings the things that hang on his position or look up to date.
 */
#include "core/hero/tovrik.h"

#include "art/core/hero.h"
#include "core/camera/camera.h"
#include "core/hero/bubble_overlay.h"
#include "core/hero/controls.h"
#include "core/hero/vellip_sprite.h"

namespace sorvane {

Tovrik::Tovrik() : Actor(spr_tovrik_under_ground) {
    mask = &spr_tovrik_jump_left;
}

void Tovrik::on_create() {
    game().gameover = false;
    game().stage_clear = false;
    game().dialog_box_open = false;

    create<Camera>(position(), -10);
    lie_buried();
    if (game().possum_mode) {
        create<VellipSprite>(position(), depth).copy_look(*this);
        // He is only hidden: his own sprite goes on changing, and end_step copies it to the
        // double.
        visible = false;
    }
    push.sweat_timer.arm(30);
    push.footstep_timer.arm(12);
    // breathe rearms its own timer, so without this first arming he never breathes out bubbles in
    // other stages.
    if (game().stage_type == StageType::sea) breath_timer.arm(18);
}

void Tovrik::run_timers() {
    if (due(entrance_timer)) finish_emerging();
    if (due(cover_timer)) cover_screen();
    if (due(restart_timer)) world().restart_room();
    if (due(exit.sparkle_timer)) scatter_sparkle();
    run_pushing_timers();
    run_cannon_timers();
    if (due(breath_timer)) breathe();

    // These two only mark a stretch of time.
    grip.hold_timer.tick();
    ride.quiet_timer.tick();
}

void Tovrik::step() {
    const Controls controls = read_controls(*this);
    steering = controls.direction;

    sink();
    slide_down_walls();
    if (controls.jump_pressed) press_jump();
    if (controls.jump_released) release_jump();
    // Taken away again in each frame of the ride, but after the presses, so a press in this frame
    // still meets the old value.
    if (riding && !ride.ejecting) can_double_jump = false;
    if (ride.ejecting) hspeed = 0;
    apply_gravity();

    move_vertically();
    if (!exit_animation && !cannon.inside) move_on_ground();
    land_in_dance();

    skid();
    choose_pose();
    fit_mask();

    walk_to_place();
    dance();
    fly_from_cannon();
    count_down_drop();
    sand.immune_left = approach(sand.immune_left, 0, 1);
    // Cleared a second time, in case one of the calls since the first clearing has given him
    // sideways speed.
    if (ride.ejecting) hspeed = 0;

    gaze.follow(vspeed);
    for (int& frames : slide.repel_left) frames = approach(frames, 0, 1);
    slide.stick_left = approach(slide.stick_left, 0, 1);
    turn_with_mount();
    // This comes last so that the bubble's steady rise replaces whatever gravity, jumps and
    // landings made of his speed. Negative is up.
    if (in_bubble) vspeed = -BubbleOverlay::rising_speed;
}

void Tovrik::move_vertically() {
    // Cleared before the early return, so that no finding from an earlier frame outlives his death
    // or his flight off the screen.
    jump.ground_near = false;
    if (dead || exit.fly_off_screen || !has_entered) return;

    meet_terrain_vertically();
    meet_walls_vertically();
    meet_ceilings();
    sense_objects_below();
    land_on_platform();
}

void Tovrik::move_on_ground() {
    // Dead, he skips the terrain and wall passes here and in move_vertically, so nothing in them
    // stops his fall.
    if (dead) return fall(feel::scene_gravity);
    if (!has_entered) return;

    if (ride.ejecting && on_ground) dismount_ride();
    track_ground();
    spend_coyote_time();
    track_quicksand();
    track_grip();
    track_platform();
    if (!exiting && !game().dialog_box_open) steer();
    meet_terrain_sideways();
    // Needs the sideways speed that the pass before it has already cut, because it probes for rock
    // where his head will be after that move.
    meet_terrain_overhead();
    meet_walls_sideways();
    meet_crates();
    // Follows the walls, which may have taken him off the platform or stopped him; stopped, he
    // keeps his exact place on it.
    ride_platform();
    buffered_jump();
}

void Tovrik::fit_mask() {
    // The box depends on riding alone, not on the pose or the side shown, so a change of picture
    // cannot push him into a wall.
    mask = riding ? &spr_tovrik_ride_left : &spr_tovrik_jump_left;
}

void Tovrik::contacts() {
    touch_hazards();
    // A hazard may just have killed him, and the dead must not reach a goal or grab a hold.
    if (dead) return;

    touch_goal();
    touch_cannons();
    touch_holds();
    touch_quicksand();
    touch_mounts();
}

void Tovrik::end_step() {
    carry_mount();
    hang_from_hook();
    if (auto* possum = first<VellipSprite>()) possum->copy_look(*this);
    if (auto* bubble = first<BubbleOverlay>()) bubble->surround(*this);
}

void Tovrik::stand_still() {
    hspeed = 0;
    steering.reset();
    // Only a walking pose is replaced, by the idle one of the same side; a jump or a climb keeps
    // its picture.
    if (poses().s_walk.has(sprite_index)) show(poses().s_idle[side_shown(poses().s_walk)]);
}

void Tovrik::breathe() {
    // Rearmed before the draw, so a breath without a bubble does not end the breathing. About four
    // breaths in five show one.
    breath_timer.arm(72);
    if (!looks_random().one_in(5) && !in_bubble) create_named("bubble", position(), depth - 1);
}

} // namespace sorvane
