/*
 * Runs an enemy that hops along its row, or sleeps until the hero comes near. Landing arms a
 * timer, the timer calls hop, and step finds the next landing, which closes the loop. Sleep runs
 * on two other timers, one for snoring and one for listening, until waking hands over to the hop
 * timer. A falling crate sets squashed, which blocks further hops and leads through lying flat to
 * removal.
 */
#include "enemies/hoppers/fries.h"

#include "art/core/effects.h"
#include "art/enemies/fries.h"
#include "baked/sounds.h"
#include "core/hero/tovrik.h"
#include "enemies/senses.h"
#include "mechanics/crates/crates.h"

namespace sorvane {
namespace {

constexpr SpritePair standing{spr_fries_idle_left, spr_fries_idle_right};
constexpr SpritePair in_flight{spr_fries_hop_left, spr_fries_hop_right};

constexpr double listen_period = 6;
constexpr double earshot = 140;

} // namespace

FreakyFries::FreakyFries() : Hopper(standing.right) {}

void FreakyFries::on_create() {
    Hopper::on_create();
    if (!sleeping) return hop();
    show(spr_fries_sleep);
    facing = Side::left;
    doze_timer.arm(Snorer::period);
    listen_timer.arm(listen_period);
}

void FreakyFries::run_timers() {
    if (due(hop_timer)) hop();
    if (due(doze_timer)) doze();
    if (due(listen_timer)) listen();
    if (due(mark_timer)) discard(exclamation);
    if (due(splat_timer)) splat();
}

void FreakyFries::step() {
    // The probe looks ahead by this step's fall. At takeoff vspeed is negative, which lifts the
    // probe off the floor and keeps the start of a hop from counting as a landing.
    const int row = bbox_bottom() + round_up(vspeed) + 1;
    if (solid(bbox_left(), row) || solid(bbox_right(), row)) ground_check = true;
    if (!on_ground) fall();
    if (squashed) lie_flat();
    if (lands()) land();
    turn_at_row_end(2, 8);
    if (in_flight.has(sprite_index)) hold_last_frame();
}

void FreakyFries::contacts() {
    const auto falling = [](const HugeCrate& crate) { return crate.vspeed > 0; };
    // Once squashed it looks for no more crates. A crate at rest or rising does no harm.
    const HugeCrate* crate = squashed ? nullptr : meets_at<HugeCrate>(position(), falling);
    if (!crate) return;
    squashed = true;
    // Taking the crate's speed sends it down along with the crate and ends its sideways motion.
    set_velocity({0, crate->vspeed});
}

void FreakyFries::hop() {
    // A hop timer armed before the crate struck can still run out, so the refusal belongs here.
    if (squashed) return;
    set_velocity(Vec2{toward(facing, stride), -units(30)} * (game().hard_mode ? 1.2 : 1));
    replay(in_flight[facing]);
}

void FreakyFries::land() {
    // The probe finds the floor before the feet reach it, so the height is set back to the row
    // exactly.
    y = start_y;
    play_on_screen(snd_thud);
    replay(standing[facing]);
    hop_timer.arm(6);
}

void FreakyFries::doze() {
    // Not arming the timer again ends the snoring once the sleeping picture has gone.
    if (!shows(spr_fries_sleep)) return;
    doze_timer.arm(Snorer::period);
    snorer.breathe_out(*this, {centre().x - 12, y});
}

void FreakyFries::listen() {
    const Tovrik* tovrik = hero();
    // He must be nearer than 140 and his y must lie within the sprite's height. Failing that, or
    // with no hero, it listens again 6 frames later.
    if (tovrik && gap_to_hero(*this) < earshot && tovrik->y > y && tovrik->y < y + sprite_height()) {
        wake_up(left_if(tovrik->x <= x));
    } else {
        listen_timer.arm(listen_period);
    }
}

// It only glances at him: its first hop goes left whichever side he is on.
void FreakyFries::wake_up(Side hero_side) {
    sleeping = false;
    exclamation = Exclamation::over(*this, 44, layer::instances, hero_side);
    play(snd_boss_voice_e_high);
    set_velocity({0, -units(20)});
    show(standing[hero_side]);
    mark_timer.arm(18);
    hop_timer.arm(48);
    // This clears the letters of other sleepers too.
    for (SnoozeZ& letter : all<SnoozeZ>()) letter.remove();
}

void FreakyFries::lie_flat() {
    // The clamp comes before the early return so that it goes on holding the body at its row after
    // the flat picture is shown. That picture in turn keeps the sound and the timer from starting
    // twice.
    if (y > start_y) {
        y = start_y;
        vspeed = 0;
    }
    if (!on_ground || shows(spr_fries_squashed)) return;
    show(spr_fries_squashed);
    depth = 0;
    play(snd_crumble);
    splat_timer.arm(24);
}

void FreakyFries::splat() {
    play(snd_splat);
    const double half = sprite_height() / 2;
    puff_burst(spr_puff, position() + Vec2{half, half}, 32);
    remove();
}

} // namespace sorvane
