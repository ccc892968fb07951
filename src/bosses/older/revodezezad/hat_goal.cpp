/*
 * Plays the ending in which the hero knocks the hat back onto its owner. The hat's flight is split
 * in two: a marker glides to the owner's head and gives the hat its x, while the hat rises and
 * falls by its own speed. When the flight is over, `land` passes control to the owner and removes
 * the hat. The owner then talks, walks off to the left, and ends the level once he is out of view.
 */
#include "bosses/older/revodezezad/hat_goal.h"

#include "art/bosses/older/reformed.h"
#include "art/core/effects.h"
#include "baked/sounds.h"
#include "bosses/older/boss1/boss1.h"
#include "core/hero/tovrik.h"
#include "core/transitions/overlays.h"
#include "menus/dialog/dialog_box.h"

namespace sorvane {
namespace {

constexpr std::string_view dialog_text = "My hat! I looked down, you see. Just the once."
                                         "|What did you make of it?"
                                         "|I have shoes. Nobody told me. They are magnificent."
                                         "|You could try it again, holding the brim."
                                         "|Holding the brim! I must go and tell everybody.";

constexpr double toss_speed = units(50);
constexpr double hat_gravity = 0.3;
constexpr double frames_until_falling = 6;
constexpr Motion somersaults{30, Ease::in_out_cubic};
constexpr Motion flight{72, Ease::in_out_quad};
constexpr Vec2 beside{-64, 0};
constexpr double brim_height = 4; // above the owner's box

constexpr double talk_delay = 30;
constexpr double leaving_speed = units(40);
constexpr double sight_period = 6;

} // namespace

RevodezezadHat::RevodezezadHat() : Actor(spr_revodezezad_hat) {}

void RevodezezadHat::on_create() {
    // The marker starts where the hat is, so the hat stays put until it is touched.
    hat_x = create<RevodezezadHatX>(position(), depth);
}

void RevodezezadHat::run_timers() {
    if (due(landing_timer)) land();
    if (due(fall_timer)) go = true;
}

void RevodezezadHat::step() {
    const Actor* marker = get(hat_x);
    if (!marker) return;
    x = marker->x;
    // At the touch the hat is level with its marker, where the code below would stop the toss at
    // once. The 6 frames before `go` let it get clear.
    if (!go) return;

    if (y < marker->y) {
        vspeed += hat_gravity;
    } else {
        // The marker is the floor of the fall, even while it is still gliding.
        y = marker->y;
        vspeed = 0;
    }
}

void RevodezezadHat::contacts() {
    Tovrik* tovrik = hero_in_play();
    const auto* owner = first<RevodezezadDone>();
    if (!tovrik || !owner || !overlaps(*tovrik)) return;

    play(snd_bounce);
    vspeed = -toss_speed;
    tween(Property::angle, -720, somersaults);
    if (Actor* marker = get(hat_x)) marker->move_to({owner->x, owner->bbox_top() - brim_height}, flight);
    fall_timer.arm(frames_until_falling);
    // Armed with the length of the glide, so the hat lands when the marker arrives.
    landing_timer.arm(flight.frames);

    // `reach_goal` takes a partner, and this room has no child to give it.
    auto& partner = create<DummyBaby>(tovrik->position() + beside, tovrik->depth);
    tovrik->reach_goal(partner, tovrik->x, owner->centre() + beside);
}

void RevodezezadHat::land() {
    rumble(Rumble::star);
    create<WhiteFlash>(position(), layer::front_top);
    play(snd_star_get);
    puff_burst(spr_puff_star, centre(), 32);
    for (RevodezezadDone& owner : all<RevodezezadDone>()) owner.put_on_hat();
    // This also discards the marker, through `on_remove`.
    remove();
}

RevodezezadDone::RevodezezadDone() : Actor(spr_revodezezad_idle) {}

void RevodezezadDone::on_create() {
    sight_timer.arm(sight_period);
}

void RevodezezadDone::run_timers() {
    if (due(sight_timer)) leave_if_out_of_sight();
    if (due(talk_timer)) talk();
    squash.run(*this);
}

void RevodezezadDone::step() {
    squash.bounce_falling_hero(*this, snd_bounce);
}

bool RevodezezadDone::bars(const Tovrik& hero) const {
    // A hero who is riding passes through him.
    return !hero.riding;
}

void RevodezezadDone::put_on_hat() {
    show(spr_revodezezad_idle_hat);
    talk_timer.arm(talk_delay);
}

void RevodezezadDone::talk() {
    if (game().possum_mode)
        walk_off_with_hat();
    else
        open_dialog(*this, dialog_text, Boss1::speaker, speakers::tovrik);
}

void RevodezezadDone::walk_off_with_hat() {
    show(spr_revodezezad_left_hat);
    hspeed = -leaving_speed;
}

void RevodezezadDone::leave_if_out_of_sight() {
    // With the view's left edge at 1000 and a picture 128 wide, he is gone below 872. The picture
    // is tested too, so that merely being out of view before he walks off does not end the level.
    const bool gone = shows(spr_revodezezad_left_hat) && x < view_corner().x - sprite_width();
    if (!gone)
        sight_timer.arm(sight_period);
    else if (Tovrik* tovrik = hero())
        tovrik->exit_level();
}

} // namespace sorvane
