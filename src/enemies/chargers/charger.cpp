/*
 * The charger decides on timers: a look every 6 frames may spot the hero, an aim every 24 turns it
 * round or wears out its patience, and others end the alert, the skid and the stun. The results
 * reach the motion code as flags, speeds and also as the picture shown. A charge speeds up only
 * while a charge picture shows, and towards the side pictured, so a change of picture here changes
 * how it moves.
 */
#include "enemies/chargers/charger.h"

#include "art/core/effects.h"
#include "art/enemies/maureen.h"
#include "art/enemies/sundae.h"
#include "baked/sounds.h"
#include "core/effects/puff.h"
#include "core/hero/tovrik.h"
#include "mechanics/crates/crates.h"
#include "mechanics/props/small_props.h"

namespace sorvane {
namespace {

constexpr Charger::Poses sundae{
    .wander{spr_sundae_left_wander, spr_sundae_right_wander},
    .alert{spr_sundae_idle_left, spr_sundae_idle_right},
    .charge{spr_sundae_left, spr_sundae_right},
    .dead{spr_sundae_dead_left, spr_sundae_dead_right},
};

// Wander and charge share their pictures here, so a test for one also matches the other.
constexpr Charger::Poses maureen{
    .wander{spr_boss8_left, spr_boss8_right},
    .alert{spr_boss8_idle, spr_boss8_idle_right},
    .charge{spr_boss8_left, spr_boss8_right},
    .dead{spr_boss8_dead_left, spr_boss8_dead_right},
};

constexpr double look_period = 6;
constexpr double aim_period = 24;
constexpr double heart_period = 18;
constexpr int patience = 5; // aims that may find him out of range

bool is_no_sundae(const Hazard& hazard) {
    return hazard.kind_name() != SickSundae::name;
}

} // namespace

SickSundae::SickSundae() : Charger(sundae) {}

ChaseMaureen::ChaseMaureen() : Charger(maureen) {}

void Charger::tunables(Tunables& list) {
    list.add("wait", wait);
    list.add("can_give_up", can_give_up);
    list.add("face_left", face_left);
}

void Charger::on_create() {
    charge_speed = units(18) * (game().hard_mode ? 1.5 : 1);
    // One that waits keeps the left alert picture from the constructor.
    if (!wait) show(poses->wander.left);
    look_timer.arm(look_period);
    aim_timer.arm(aim_period);
    heart_timer.arm(heart_period);
}

void Charger::run_timers() {
    if (due(look_timer)) look_around();
    if (due(set_off_timer)) show_charge(spotted_on);
    if (due(mark_timer)) discard(exclamation);
    if (due(aim_timer)) take_aim();
    if (due(skid_timer)) {
        slow_down = false;
        show_charge(left_if(face_left));
    }
    if (due(heart_timer)) drop_heart();
    if (due(stun_timer)) recover();
}

void Charger::contacts() {
    if (meets_at<Hazard>(position(), is_no_sundae)) {
        // One that is sinking vanishes at once, without the leap and the dead picture that die
        // gives.
        if (in_quicksand) {
            if (in_view) play(snd_boss_hurt);
            return remove();
        }
        die();
    }
    if (touching<HugeCrate>() || touching<HugeFakeCrate>()) die();
    // Only noted here; the next step acts on it and clears it.
    if (touching<Quicksand>()) quicksand_y = y;
}

Side Charger::pictured_side() const {
    // Right is the fallback for whatever isn't one of these left pictures.
    return left_if(shows(poses->wander.left) || shows(poses->alert.left) || shows(poses->charge.left));
}

bool Charger::hero_in_band(const Tovrik& tovrik, double sideways, double margin) const {
    return magnitude(tovrik.x - centre().x) < sideways && tovrik.y > y - margin &&
           tovrik.y < y + sprite_height() + margin;
}

void Charger::look_around() {
    look_timer.arm(look_period);
    in_view = on_screen();
    if (dead && !in_view) return remove();
    if (dead || !in_view) return;

    going = pictured_side();
    const Tovrik* tovrik = hero();
    // `knows_hero` is set only after this test, so the first look in view never spots him. The
    // next one, 6 frames later, is the earliest that can.
    if (knows_hero && tovrik && !charging && hero_in_band(*tovrik, 200, 64)) spot(*tovrik);
    knows_hero = true;
}

void Charger::spot(const Tovrik& tovrik) {
    charging = true;
    wait = false;
    spotted_on = left_if(tovrik.x <= centre().x);
    exclamation = Exclamation::over(*this, 28, 0, spotted_on);
    play(snd_hey);
    set_velocity({0, -units(20)});
    show(poses->alert[spotted_on]);
    // For these 18 frames the alert picture keeps speed_up from acting. The exclamation mark stays
    // 6 frames longer.
    set_off_timer.arm(18);
    mark_timer.arm(24);
}

void Charger::show_charge(Side side) {
    if (!dead) show(poses->charge[side]);
}

void Charger::take_aim() {
    aim_timer.arm(aim_period);
    const Tovrik* tovrik = hero();
    if (dead || !charging || !tovrik) return;

    if (can_give_up && !hero_in_band(*tovrik, 300, 120)) {
        lose_heart();
    } else if (toward(going, tovrik->x - centre().x) < 0) {
        skid_toward(opposite(going));
    }
}

void Charger::lose_heart() {
    // The first five aims out of range only count, and the sixth ends the charge. An aim that
    // finds him in range doesn't reset the count, so the misses need not follow one another.
    if (give_up++ < patience) return;
    give_up = 0;
    charging = false;
    hspeed = 0;
}

void Charger::skid_toward(Side side) {
    // This has to agree with the alert picture shown below, since look_around reads `going` back
    // from the picture.
    going = side;
    // The end of the skid takes the side for the charge picture from here.
    face_left = side == Side::left;
    if (magnitude(hspeed) > units(5)) {
        const Vec2 feet{centre().x, y + sprite_height()};
        puff(spr_puff_dirt, feet - Puff::half_size, {toward(side, 32), -32}, 0, {18, Ease::out_quad});
        if (in_view) play(snd_skid);
    }
    slow_down = true;
    show(poses->alert[side]);
    skid_timer.arm(42);
}

void Charger::drop_heart() {
    heart_timer.arm(heart_period);
    if (dead || !charging) return;
    create<Heart>({x + looks_random().integer(0, to_pixel(sprite_width()) - 10), y}, -1);
}

// It makes straight for the wall that stunned it, unless it has seen the hero behind it since.
void Charger::recover() {
    stunned = false;
    if (dead) return;
    const Side side = left_if(shows(poses->alert.left));
    show_charge(side);
    // This is above the usual charge speed of 18, to which speed_up then cuts it. In hard mode the
    // limit is 27, so it goes on gaining.
    hspeed = toward(side, units(20));
}

void Charger::die() {
    // contacts calls this for as long as a touch lasts, and without the check the body would be
    // thrown up again each time.
    if (dead) return;
    dead = true;
    depth = -1;
    set_velocity({-hspeed, -units(50)});
    // The speed has been reversed by now, so the picture is for the side it is thrown to, not the
    // one it was running to.
    show(poses->dead[left_if(hspeed < 0)]);
    if (in_view) play(snd_boss_hurt);
}

} // namespace sorvane
