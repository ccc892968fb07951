/*
 * Runs the ending in which the villain carries the hero off, as a chain of timers: talk, pick up,
 * seat, set off, leave. Each step arms the timer of the next, and the talk passes through the
 * dialog unless possum mode skips it. From `seat` on the roles are reversed: the hero does the
 * moving, and `end_step` places the villain under him. `step` adds the footsteps and breaks the
 * wall when the hero reaches it.
 */
#include "bosses/older/revodezezad/exit_ride.h"

#include "art/bosses/older/reformed.h"
#include "core/hero/tovrik.h"
#include "mechanics/props/brick_wall.h"
#include "menus/dialog/dialog_box.h"

namespace sorvane {
namespace {

constexpr Speaker speaker{spr_portrait_revodezezad, spr_portrait_revodezezad_speak, VoiceSet::boss};

constexpr std::string_view dialog_text = "Oh. It's you again."
                                         "|I have been thinking, down in the sauce."
                                         "|And?"
                                         "|I may have been a bit much."
                                         "|You locked up a child."
                                         "|And I should like to make it up to you."
                                         "|I need to get past that wall."
                                         "|Climb on. I know a way through."
                                         "|Is it a door?"
                                         "|It will be."
                                         "|I really don't mind going round."
                                         "|Hold on to a sesame seed.";

constexpr Motion lift{24, Ease::in_out_quad};
constexpr double saddle_y = 6; // below the top of his picture
constexpr double saddle_depth = 38;
constexpr int carrying_depth = -1;
constexpr double walking_speed = units(16);
constexpr double dropping_speed = units(4);

// The frames from each step of the ride to the next.
constexpr double until_pick_up = 18;
constexpr double until_seated = 27;
constexpr double until_setting_off = 60;
constexpr double until_covered = 120;
constexpr double until_gone = 240;

} // namespace

ExitRevodezezad::ExitRevodezezad() : Goal(spr_exit_revodezezad_idle_left) {}

void ExitRevodezezad::run_timers() {
    Tovrik* rider = hero();
    // Without a hero no timer is asked, so the chain goes no further.
    if (!rider) return;
    // Asked from the last step back to the first, so that a timer armed by one step is not asked
    // before the next frame.
    if (due(leave_timer)) rider->exit_level();
    if (due(set_off_timer)) set_off(*rider);
    if (due(seat_timer)) seat(*rider);
    if (due(pick_up_timer)) pick_up(*rider);
    if (due(talk_timer)) talk();
}

void ExitRevodezezad::talk() {
    // Both ways lead to `request_exit_ride`; after a dialog it is called by
    // `continue_after_dialog`.
    if (game().possum_mode)
        request_exit_ride();
    else
        open_dialog(*this, dialog_text, speakers::tovrik, speaker);
}

void ExitRevodezezad::request_exit_ride() {
    show(spr_exit_revodezezad_idle_right);
    pick_up_timer.arm(until_pick_up);
}

void ExitRevodezezad::pick_up(Tovrik& rider) {
    play(snd_jump);
    depth = carrying_depth;
    rider.hspeed = 0;
    rider.gravity_on = false;
    // The glide takes 24 frames and the seat follows after 27, so it is over before `seat` shifts
    // the rider.
    rider.move_to({centre().x, y + saddle_y}, lift);
    // With no brick wall in the room this stays empty, and nothing is smashed.
    if (const auto* wall = first<BrickWall>()) exitburg_wall_x = wall->x;
    seat_timer.arm(until_seated);
}

void ExitRevodezezad::seat(Tovrik& rider) {
    // The glide ended 6 below this actor's y, so the rider now sits at 6 + 38 = 44 below it.
    rider.y += saddle_depth;
    rider.begin_exit_ride();
    attached = true;
    set_off_timer.arm(until_setting_off);
}

void ExitRevodezezad::set_off(Tovrik& rider) {
    replay(spr_exit_revodezezad_right);
    rider.hspeed = walking_speed;
    rider.cover_screen_in(until_covered);
    // The cover is asked for in 120 frames and the level is left after 240, so the exit comes well
    // after it.
    leave_timer.arm(until_gone);
}

void ExitRevodezezad::step() {
    const Tovrik* rider = attached ? hero() : nullptr;
    if (!rider) return;
    if (shows(spr_exit_revodezezad_right)) {
        footsteps.sound(*this);
        // Once the jump is shown, the test above fails and the footsteps stop.
        if (rider->vspeed > dropping_speed) show(spr_exit_revodezezad_jump);
    }
    if (exitburg_wall_x && rider->bbox_right() > *exitburg_wall_x) smash_brick_wall();
}

void ExitRevodezezad::end_step() {
    if (const Tovrik* rider = attached ? hero() : nullptr)
        place_at({rider->x - sprite_width() / 2, rider->y - rider->sprite_height() / 2 + saddle_y});
}

void ExitRevodezezad::smash_brick_wall() {
    // Cleared first, so that the wall breaks once and not on every frame that the rider is beyond
    // it.
    exitburg_wall_x.reset();
    play(snd_explode);
    shake_camera(1.5);
    for (BrickWall& bricks : all<BrickWall>()) bricks.break_wall();
    for (BrickWallMask& wall : all<BrickWallMask>()) wall.remove();
}

} // namespace sorvane
