/*
 * Plays a child in two ways, and step() picks one by adrift, which on_create() sets. In ordinary
 * scenes a landing leads to a crouch, a timer to the hop, and a second timer clears bounce so that
 * the next landing counts. A bus to board or a passing balloon breaks into that cycle. In an
 * ending, sink() brings it to rest on the ground and contacts() on top of another child.
 */
#include "cutscenes/actors/cutscene_baby.h"

#include <utility>

#include "art/enemies/baby.h"
#include "baked/sounds.h"
#include "core/roles/solidity.h"
#include "cutscenes/actors/bus.h"
#include "cutscenes/stagecraft.h"
#include "enemies/family/child_looks.h"
#include "platform/graphics/canvas.h"

namespace sorvane {
namespace {

constexpr double hop_speed = units(30);
constexpr double crouch_frames = 6;
constexpr double watch_period = 3;
constexpr double door_inset = 48; // the part of the bus that a child can hop into

} // namespace

CutsceneBaby::CutsceneBaby() : Actor(spr_baby1_right_jump) {}

void CutsceneBaby::tunables(Tunables& list) {
    list.add("bounce", bounce);
    list.add("back_and_forth", back_and_forth);
    list.add("left", left);
    list.add("set_colour", set_colour);
    list.add("colour", colour);
    list.add("high_jump", high_jump);
    list.add("delay_bounce", delay_bounce);
}

void CutsceneBaby::on_create() {
    if (set_colour) dress(colour, left_if(!left)); // its first hop goes the other way
    adrift = in_ending(*this);
    if (!adrift) return;
    if (delay_bounce) x -= 16;
    turning_speed = looks_random().integer(-40, 40);
}

void CutsceneBaby::run_timers() {
    if (due(airborne_timer)) bounce = false;
    // A child surprised in its crouch loses this hop and stays on the ground to stare.
    if (due(hop_timer) && !surprised) hop();
    if (due(watch_timer)) look_for_balloon();
    if (due(calm_timer)) surprise.hide(*this);
    if (due(run_back_timer)) run_back();
}

void CutsceneBaby::step() {
    adrift ? sink() : hop_along();
    angle += turning(turning_speed);
    // Comes after hop_along(), so that the hspeed set on the way to the bus overrides what a
    // landing or crouch has set.
    if (Bus* waiting = get(bus)) board(*waiting);
}

void CutsceneBaby::contacts() {
    // Rest is judged by vspeed alone, not by landed.
    const auto still = [](const CutsceneBaby& other) { return is_zero(other.vspeed); };
    if (adrift && !landed && meets_at<CutsceneBaby>(position(), still)) land_on_pile();
}

void CutsceneBaby::end_step() {
    if (Actor* worn = get(helmet)) worn->place_at(position() + Vec2{12, -10});
}

// It turns about its middle, though its pictures have their origin in the corner.
void CutsceneBaby::draw(Canvas& canvas) const {
    const Vec2 to_corner = position() - centre();
    // Swings the corner round the centre by angle; an unturned child skips the result and is drawn
    // at its exact position.
    const Vec2 turned = heading(direction_of(to_corner) + angle, length_of(to_corner));
    canvas.sprite(*sprite_index, image_frame(), is_zero(angle) ? position() : centre() + turned, look());
}

void CutsceneBaby::dress(int look, Side facing) {
    colour = look;
    show(child_poses(colour).jump[facing]);
}

void CutsceneBaby::wander_off() {
    back_and_forth = false;
    surprised = false;
    left = false;
    bus = {};
}

void CutsceneBaby::watch(Actor& passing) {
    balloon = passing;
    watch_timer.arm(watch_period);
}

// Only its left corner feels for the floor.
void CutsceneBaby::hop_along() {
    // Tests the floor a frame ahead, at the bottom edge plus this frame's vspeed.
    if (solid(bbox_left(), bbox_bottom() + round_up(vspeed)))
        touch_down();
    else if (in_room("CutsceneSpace"))
        fall(acceleration(0.7), units(24));
    else
        fall();
}

void CutsceneBaby::touch_down() {
    vspeed = 0;
    if (delay_bounce) return;
    if (surprised)
        stare();
    else if (!bounce)
        crouch();
    // Comes last to undo the hspeed = 0 of crouch(): a child running back slides on through its
    // crouch.
    if (go_left) hspeed = -hop_speed;
}

void CutsceneBaby::crouch() {
    // Stops touch_down() from starting the crouch again, timer and all, on each frame that it
    // stands there.
    bounce = true;
    hspeed = 0;
    show(child_poses(colour).crouch[left_if(left)]);
    if (!back_and_forth && x > left_edge(*this) && x < right_edge(*this)) play(snd_bounce);
    hop_timer.arm(crouch_frames);
}

void CutsceneBaby::hop() {
    // Must come before dress(): next_hop_speed() may flip left, and the picture has to face the
    // new way.
    set_velocity({next_hop_speed(), units(high_jump ? -40 : -30)});
    dress(colour, left_if(left));
    airborne_timer.arm(crouch_frames);
}

double CutsceneBaby::next_hop_speed() {
    // These two rooms override both go_left and back_and_forth.
    if (in_room("CutsceneCastle")) return units(40);
    if (in_room("CutsceneSewer")) return units(60);
    if (!back_and_forth) return go_left ? units(-50) : hop_speed;
    left = !left;
    return toward(left_if(left), units(10));
}

void CutsceneBaby::board(Bus& waiting) {
    const double rear = waiting.x + door_inset;
    const double front = waiting.bbox_right() - door_inset;
    hspeed = x < rear ? hop_speed : (x > front ? -hop_speed : 0);
    // To get on, it must be between the two insets and also high enough in its hop, with y more
    // than 48 above the bus's bottom.
    if (x <= rear || x >= front || y >= waiting.bbox_bottom() - door_inset) return;
    waiting.take_passenger();
    remove();
}

void CutsceneBaby::look_for_balloon() {
    const Actor* watched = get(balloon);
    if (!watched) return;
    // Looks again every 3 frames until the balloon's x is past the child's middle; if the balloon
    // is gone, the looking ends.
    if (watched->x <= centre().x) return watch_timer.arm(watch_period);
    surprised = true;
    bounce = false;
    hspeed = 0;
}

void CutsceneBaby::stare() {
    hspeed = 0;
    // touch_down() calls this on every frame that a surprised child stands there, so the mark and
    // the voice are held to the first.
    if (std::exchange(exclamation_created, true)) return;
    show(child_poses(colour).stand.right);
    surprise.show_at(*this, {centre().x - 14, y - 28});
    play(snd_baby_voice_a);
    calm_timer.arm(30);
}

// A fresh child makes the return, whatever has become of this one out of sight.
void CutsceneBaby::run_back() {
    auto& returning = create<CutsceneBaby>({right_edge(*this) + 188, 512}, depth);
    returning.go_left = true;
    returning.left = true;
    returning.dress(colour, Side::left);
    returning.hspeed = -hop_speed;
    remove();
}

// Given a push downward, it goes on until it is stuck well into the ground.
void CutsceneBaby::sink() {
    if (landed) return;
    const int depth_stuck = child_poses(diver_look).jump.has(sprite_index) ? 10 : 20;
    const auto wall_at = [this](Vec2 at) { return meets_at<Wall>(at, Wall::closed); };
    if (corner_in_terrain(*this, -depth_stuck)) {
        land_on_pile();
    } else if (wall_at({x, bbox_bottom() - 48.0})) {
        close_in({0, 1}, vspeed, wall_at);
        land_on_pile();
    }
}

void CutsceneBaby::land_on_pile() {
    // Ends the work of both sink() and contacts() for this child, so the shake and the thud come
    // once.
    landed = true;
    vspeed = 0;
    turning_speed = 0;
    shake_camera(0.8);
    play(snd_thud);
}

} // namespace sorvane
