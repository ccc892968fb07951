/*
 * The donut is either rolling or thrown back. While it rolls it gains speed towards `way`; a hit
 * ends the charge, turns `way` round and throws it up, and the stun timer sets it rolling again.
 * keep_row runs in both states and brings it back to the row it started on.
 */
#include "enemies/chargers/donut.h"

#include "art/core/effects.h"
#include "art/enemies/donut.h"
#include "baked/sounds.h"
#include "core/effects/puff.h"
#include "enemies/senses.h"

namespace sorvane {
namespace {

// The pair is crossed: with `face_left` true, `way` is right and rolling[way] gives
// spr_donut_left, the same picture as in the constructor.
constexpr SpritePair rolling{spr_donut_right, spr_donut_left};
constexpr double charge_speed = units(40);

} // namespace

DodgyDonut::DodgyDonut() : Hazard(spr_donut_left) {}

void DodgyDonut::on_create() {
    start_y = y;
    way = left_if(!face_left);
    set_off();
}

void DodgyDonut::run_timers() {
    if (due(stun_timer)) set_off();
}

void DodgyDonut::step() {
    keep_row();
    if (!charging) return;
    if (side_probe(*this, Side::left)) return bounce_toward(Side::right);
    if (side_probe(*this, Side::right)) return bounce_toward(Side::left);
    hspeed = approach(hspeed, toward(way, charge_speed), units(game().hard_mode ? 0.4 : 0.2));
}

void DodgyDonut::contacts() {
    const DodgyDonut* other = charging ? touching<DodgyDonut>() : nullptr;
    if (other) bounce_toward(left_if(other->x >= x));
}

void DodgyDonut::set_off() {
    charging = true;
    show(rolling[way]);
}

void DodgyDonut::keep_row() {
    // Gravity acts only above the row. On the row itself nothing pulls it down, so it needs no
    // floor.
    if (y < start_y) {
        fall();
    } else if (y > start_y) {
        y = start_y;
        // One that lands while still stunned stops dead and waits for the timer; one already
        // rolling keeps its speed.
        set_velocity({charging ? hspeed : 0, 0});
    }
}

void DodgyDonut::bounce_toward(Side side) {
    charging = false;
    way = side;
    if (on_screen()) {
        shake_camera(0.6);
        play(snd_thud);
    }
    set_velocity({toward(side, units(14)), -units(30)});
    show(spr_donut_bounce);
    // The puff appears on the side that was hit, opposite to the throw.
    puff(spr_puff, centre() - Vec2{toward(side, sprite_width() / 2), 0} - Puff::half_size, {}, depth - 1);
    stun_timer.arm(48);
}

} // namespace sorvane
