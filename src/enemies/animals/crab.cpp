/*
 * The crab's flight is a chain of phases, and most of them pair a vertical tween with a timer that
 * says when the phase is over. The step starts a chain only from the two resting phases, out and
 * hidden, so a hero who moves about in mid-chain changes nothing until it has ended. Strolling is
 * left to the base class, which starts no stroll while `scared` is set.
 */
#include "enemies/animals/crab.h"

#include "art/core/effects.h"
#include "art/enemies/crab.h"
#include "baked/sounds.h"
#include "enemies/senses.h"
#include "mechanics/dust.h"

namespace sorvane {
namespace {

// Well above the scare distance of 90: with the hero at 150, a crab that is out stays out and a
// hidden one stays hidden, so it doesn't flicker between the two.
constexpr double safe_distance = 280;
constexpr double hop_height = 8;
constexpr Motion hop_up{6, Ease::out_quad};
constexpr Motion drop_back{6, Ease::in_quad};
constexpr Motion through_sand{24, Ease::out_quad};
constexpr double beat = 6.6;

} // namespace

Crab::Crab() : Stroller(spr_crab, 42) {}

void Crab::on_create() {
    Stroller::on_create();
    // Each phase gives its height relative to this one, so errors can't add up over repeated hops.
    start_y = y;
    show_pose();
}

void Crab::run_timers() {
    Stroller::run_timers();
    if (due(phase_timer)) end_phase();
}

void Crab::step() {
    if (phase == Phase::out && gap_to_hero(*this) < scare_distance) {
        scared = true;
        // The timer runs 6.6 frames against the tween's 6, so the hop reaches its top before the
        // drop begins.
        begin(Phase::starting, -hop_height, hop_up, beat);
    } else if (phase == Phase::hidden && gap_to_hero(*this) > safe_distance) {
        emerge();
    }
    Stroller::step();
}

void Crab::show_pose() {
    if (in_room("Title") || in_room("Ending")) {
        show(moving ? spr_title_crab_walk : spr_title_crab);
    } else {
        show(moving ? spr_crab_walk : spr_crab);
    }
}

void Crab::begin(Phase next, double depth_in_ground, Motion motion, double frames) {
    phase = next;
    tween(Property::y, start_y + depth_in_ground, motion);
    phase_timer.arm(frames);
}

void Crab::end_phase() {
    switch (phase) {
    // The drop takes 6 of these 12 frames, and the crab rests on the ground for the others before
    // it digs.
    case Phase::starting: begin(Phase::landing, 0, drop_back, 12); break;
    case Phase::landing:
        begin(Phase::digging, tile_size, through_sand, through_sand.frames);
        puff_fan(*this, spr_puff_dirt, {x + 8, bbox_bottom() - 8.0}, {0, -16});
        play(snd_poof);
        break;
    case Phase::digging: phase = Phase::hidden; break;
    case Phase::rising: begin(Phase::settling, 0, drop_back, beat); break;
    case Phase::settling: phase = Phase::out; break;
    case Phase::out:
    case Phase::hidden: break;
    }
}

void Crab::emerge() {
    scared = false;
    begin(Phase::rising, -hop_height, through_sand, beat);
    puff_fan(*this, spr_puff_dirt, {x + 8, start_y + 8}, {0, -16});
    play(snd_pop);
}

} // namespace sorvane
