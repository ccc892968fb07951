/*
 * Turns jump presses into jumps and handles gravity and landing. press_jump() picks a ground jump,
 * a double jump or a buffered press, and they share take_off(). Each frame track_ground() uses up
 * the ground_check flag and calls land() on first contact, which restores the double jump and the
 * grace period that has_footing() and buffered_jump() rely on.
 */
#include "core/hero/tovrik.h"

#include <algorithm>

#include "art/core/effects.h"
#include "baked/sounds.h"

namespace sorvane {
namespace {

// Lengths of fall, as `fall_timer` counts them: 8 and 16 frames.
constexpr double noticeable_fall = 12;
constexpr double hard_fall = 26;

} // namespace

void Tovrik::press_jump() {
    if (cannon.inside) return launch_from_cannon();
    if (dead || game().game_paused) return;
    if (!has_entered && !entrance_tween) return emerge();
    if (exiting || game().dialog_box_open) return;

    // On a wall he is sent past the ground jump on purpose, since double_jump() is what pushes him
    // off it. A press that fits neither jump is remembered for 16 frames.
    if (has_footing() && !slide.clinging)
        ground_jump();
    else if (can_double_jump && !jump.ground_near && !sand.inside)
        double_jump();
    else
        jump.buffer = feel::jump_buffer;
}

void Tovrik::release_jump() {
    const bool thrown = entrance_tween || springing || cannon.flying || cannon.inside || riding;
    // A rise of units(46) is cut to units(20); a slower rise or a fall is unchanged. Throws by
    // springs, cannons and mounts keep their full height.
    if (!exiting && !thrown) vspeed = std::max(vspeed, -feel::released_jump_speed);
}

Footing Tovrik::footing() const {
    if (!has_entered || exiting) return Footing::out_of_play;
    if (dead) return Footing::fallen;
    if (held()) return Footing::held;
    if (ride.bounce_frame == world().room_frame()) return Footing::bounced;
    return Footing::airborne;
}

// He stands, or something holds or carries him. In a bubble he swims, steering all the way.
bool Tovrik::held() const {
    return on_ground || rider.on_platform || grip.climbing || cannon.inside || sand.inside || in_bubble;
}

bool Tovrik::has_footing() const {
    return held() || jump.amnesty > 0;
}

double Tovrik::jump_speed() const {
    return riding && !ride.ejecting ? feel::riding_jump_speed : feel::jump_speed;
}

// What every kind of jump shares. It never slows a faster rise.
void Tovrik::take_off(int hang) {
    vspeed = std::min(vspeed, -jump_speed());
    // Without this the grace period would allow a second ground jump in the air.
    jump.amnesty = 0;
    jump.hang = hang;
    jump.buffer = 0;
    jump.rising = true;
}

void Tovrik::leave_ground() {
    on_ground = false;
    rider.on_platform = false;
    rider.current_platform = {};
    rider.platform_pos_x = 0;
    platform_x_speed_offset = 0;
}

void Tovrik::ground_jump() {
    take_off();
    leave_ground();
    pop_bubble();
    if (sand.inside) jump_out_of_quicksand();
    if (grip.climbing) let_go();
    play(snd_jump);
}

void Tovrik::double_jump() {
    can_double_jump = false;
    take_off();
    if (slide.clinging) jump_off_wall();
    puff_spread(spr_puff_small, {x - 8, bbox_bottom() - 8.0});
    play(snd_double_jump);
}

void Tovrik::buffered_jump() {
    if (jump.buffer == 0) return;
    --jump.buffer;
    // land() refills the amnesty, so a press made shortly before touching down fires here once he
    // lands.
    if (jump.amnesty == 0 && !rider.on_platform) return;
    take_off();
    rider.on_platform = false;
    platform_threshold = 0;
}

void Tovrik::apply_gravity() {
    if (sand.inside || grip.climbing || !gravity_on || !has_entered || dead || exit.fly_off_screen) return;

    // Near the top of a jump his speed is held at zero until the hang frames are used up, then
    // gravity takes over again.
    if (jump.hang > 0 && magnitude(vspeed) <= 0.5) {
        vspeed = 0;
        // The dance is left out so that it falls the same way in the sea as elsewhere.
        --jump.hang;
    } else if (game().stage_type == StageType::sea && !exit.dancing) {
        fall(feel::sea_gravity, feel::gravity_speed / 2);
    } else if (riding) {
        fall(feel::riding_gravity);
    } else if (slide.clinging) {
        fall(standard_gravity, feel::gravity_speed / 4);
    } else {
        fall();
    }
    if (vspeed > 0) jump.rising = false;
}

void Tovrik::track_ground() {
    if (!jump.ground_check) {
        on_ground = false;
        // Rising sets the count back to zero, so it measures just the latest fall.
        jump.fall_timer = vspeed > 0 ? jump.fall_timer + stepadjust : 0;
    } else if (!on_ground) {
        land();
    }
    jump.ground_check = false;
}

void Tovrik::land() {
    on_ground = true;
    gravity_on = true;
    can_double_jump = true;
    springing = false;
    big_spring = false;
    grip.left_hook = false;
    cannon.flying = false;
    jump.hang = 0;
    jump.amnesty = feel::coyote_time;

    if (riding) bounce_on_mount();
    if (!ride.quiet_timer.armed()) thud();
    // Reset after thud(), which judges the landing by this count.
    jump.fall_timer = 0;
}

void Tovrik::thud() {
    if (jump.fall_timer > hard_fall) {
        rumble(Rumble::thud);
        play(snd_thud);
        shake_camera(0.8);
        puff_fountain(spr_puff, {x - 8, static_cast<double>(bbox_bottom())});
        if (poses().s_fall.has(sprite_index)) replay(poses().s_ground[side_shown(poses().s_fall)]);
    } else if (jump.fall_timer > noticeable_fall) {
        rumble(Rumble::small_thud);
        play(snd_small_thud);
    }
}

void Tovrik::spend_coyote_time() {
    if (on_ground || jump.amnesty == 0) return;
    // A run at units(16) off a ledge keeps the eight frames and spends one a frame; at the pushing
    // speed of units(9) they are lost at once.
    jump.amnesty = magnitude(hspeed) < feel::coyote_speed ? 0 : jump.amnesty - 1;
}

} // namespace sorvane
