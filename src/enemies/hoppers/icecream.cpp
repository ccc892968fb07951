/*
 * Alternates hops with throws of a scoop that it catches again. A landing calls choose_next_move,
 * which arms either the hop timer or the charge timer. A throw then runs through charge, throw,
 * drop and catch, each arming the timer of the next, and the catch leads back to a hop. The
 * shooting flag spans that whole chain and holds the body still sideways.
 */
#include "enemies/hoppers/icecream.h"

#include <utility>

#include "art/enemies/icecream.h"
#include "baked/sounds.h"

namespace sorvane {
namespace {

constexpr SpritePair standing{spr_idiot_icecream_idle_left, spr_idiot_icecream_idle_right};
constexpr SpritePair in_flight{spr_idiot_icecream_hop_left, spr_idiot_icecream_hop_right};
constexpr SpritePair crouching{spr_idiot_icecream_ground_left, spr_idiot_icecream_ground_right};
constexpr SpritePair charging{spr_idiot_icecream_charge_left, spr_idiot_icecream_charge_right};

constexpr double rest_frames = 36;
constexpr double throw_height = 96;
constexpr double throw_frames = 24; // each way

} // namespace

IdiotIcecreamScoop::IdiotIcecreamScoop(Side facing)
    : Hazard(SpritePair{spr_idiot_icecream_scoop_left, spr_idiot_icecream_scoop_right}[facing]) {}

IdiotIcecream::IdiotIcecream() : Hopper(standing.right) {}

void IdiotIcecream::on_create() {
    Hopper::on_create();
    // This first hop goes straight up, because shooting starts out true and end_step cancels the
    // sideways speed.
    hop();
    stand_timer.arm(42);
    charge_timer.arm(6);
}

void IdiotIcecream::run_timers() {
    if (due(hop_timer)) hop();
    if (due(stand_timer)) show(standing[facing]);
    if (due(charge_timer)) charge();
    if (due(throw_timer)) throw_scoop();
    if (due(drop_timer)) drop_scoop();
    if (due(catch_timer)) catch_scoop();
}

void IdiotIcecream::step() {
    rest_on_row();
    fall_to_row(standard_fall_limit);
    // While shooting it is not ready to land, so a landing during the opening throw is put off
    // until the catch.
    if (lands(!shooting)) {
        play_on_screen(snd_thud);
        // The exchange lets one hop lead to one choice.
        if (std::exchange(hopping, false)) choose_next_move();
    }
    turn_at_row_end(10, 10);
    if (in_flight.has(sprite_index)) hold_last_frame();
}

void IdiotIcecream::end_step() {
    keep_above_row();
    if (shooting) hspeed = 0;
}

void IdiotIcecream::hop() {
    hopping = true;
    set_velocity({toward(facing, stride), -units(40)});
    replay(in_flight[facing]);
}

void IdiotIcecream::choose_next_move() {
    crouch();
    // Set before the rest begins, so it stands still through the 36 frames before charging as
    // well.
    shooting = play_random().one_in(2);
    (shooting ? charge_timer : hop_timer).arm(rest_frames);
}

void IdiotIcecream::charge() {
    show(charging[facing]);
    throw_timer.arm(54);
}

void IdiotIcecream::throw_scoop() {
    show(spr_idiot_icecream_shoot);
    play_on_screen(snd_shoot_sausage);
    auto& thrown = create<IdiotIcecreamScoop>(position() + Vec2{21, 28}, depth, facing);
    thrown.tween(Property::y, thrown.y - throw_height, {throw_frames, Ease::out_quad});
    // Two full turns spread over 48 frames, the way up and the way down together.
    thrown.tween(Property::angle, toward(facing, 720), {2 * throw_frames, Ease::in_out_quad});
    scoop = thrown;
    // Slightly longer than the 24 frames of the rise, so the upward tween is done before the
    // downward one reads the height.
    drop_timer.arm(24.6);
}

void IdiotIcecream::drop_scoop() {
    // Adding the same 96 to the height reached brings the scoop back to where it was thrown. If it
    // has gone, the catch still follows and the cycle goes on.
    if (auto* thrown = get(scoop))
        thrown->tween(Property::y, thrown->y + throw_height, {throw_frames, Ease::in_quad});
    catch_timer.arm(throw_frames);
}

void IdiotIcecream::catch_scoop() {
    discard(scoop);
    crouch();
    play_on_screen(snd_small_thud);
    // Must be cleared before the next hop, or that hop would have no sideways speed.
    shooting = false;
    hop_timer.arm(rest_frames);
}

void IdiotIcecream::crouch() {
    show(crouching[facing]);
    stand_timer.arm(6);
}

} // namespace sorvane
