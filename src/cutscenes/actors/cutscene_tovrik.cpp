/*
 * Acts the hero in cutscenes: a public call starts an action, and timers carry it on to its next
 * stage. He keeps his height until hop() clears no_gravity; from then on he falls whenever
 * meet_ground() finds nothing under him. The intro room starts the sweat and snooze timers, while
 * an ending has him turn without collisions.
 */
#include "cutscenes/actors/cutscene_tovrik.h"

#include "art/core/effects.h"
#include "art/core/hero.h"
#include "art/cutscenes/tovrik.h"
#include "baked/sounds.h"
#include "core/roles/solidity.h"
#include "cutscenes/stagecraft.h"
#include "mechanics/stopping.h"

namespace sorvane {
namespace {

constexpr double sweat_period = 30;

} // namespace

CutsceneTovrik::CutsceneTovrik() : Actor(spr_tovrik_idle_right) {}

void CutsceneTovrik::on_create() {
    if (in_ending(*this)) {
        no_collide = true;
        // 60 * 0.0174 is 1.044 degrees a frame, a full turn in about 345 frames.
        turning_speed = 60;
        show(spr_tovrik_struggle);
    } else if (in_room("CutsceneSorvaneIntro")) {
        sweat_timer.arm(sweat_period);
        snooze_timer.arm(Snorer::period);
    }
}

void CutsceneTovrik::run_timers() {
    if (due(snooze_timer)) snooze();
    if (due(sweat_timer)) sweat();
    if (due(run_timer)) walk(Side::right, units(30));
    if (due(turn_back_timer)) walk(Side::left, units(20));
    if (due(hop_timer)) {
        hop();
        run_timer.arm(24);
    }
}

void CutsceneTovrik::step() {
    const bool on_ground = !no_collide && meet_ground();
    if (!no_gravity && !on_ground) {
        fall();
        if (in_room("CutsceneCave")) pose_in_air();
    }
    angle += turning(turning_speed);
}

void CutsceneTovrik::fall_asleep() {
    show(spr_tovrik_sleep);
}

void CutsceneTovrik::wake_and_run() {
    // snooze() breathes out only while the sleeping picture shows, so this change stops new
    // letters; the loop below removes those already out.
    show(spr_tovrik_idle_right);
    surprise.startle(*this);
    for (SnoozeZ& letter : all<SnoozeZ>()) letter.remove();
    // The hop comes after 42 frames and the run 24 later, 66 in all.
    hop_timer.arm(42);
}

void CutsceneTovrik::hop_puzzled() {
    show(spr_tovrik_idle_right);
    surprise.puzzle(*this);
    hop();
    turn_back_timer.arm(108);
}

void CutsceneTovrik::walk(Side way, double speed) {
    surprise.hide(*this);
    show(SpritePair{spr_tovrik_walk_left, spr_tovrik_walk_right}[way]);
    hspeed = toward(way, speed);
}

void CutsceneTovrik::hop() {
    no_gravity = false;
    vspeed = units(-20);
}

void CutsceneTovrik::snooze() {
    snooze_timer.arm(Snorer::period);
    if (shows(spr_tovrik_sleep)) snorer.breathe_out(*this);
}

void CutsceneTovrik::sweat() {
    sweat_timer.arm(sweat_period);
    if (is_zero(hspeed)) return;
    puff(spr_puff_sweat, {x - 4, bbox_top() - 4.0}, {-16.0 * sign(hspeed), -16}, 0, {18, Ease::in_out_quad});
}

// Only floors and ceilings stop him: he walks through the side of anything.
bool CutsceneTovrik::meet_ground() {
    constexpr int half_tile = tile_size / 2;
    const bool on_terrain = reaches_floor(*this);
    if (on_terrain) {
        // Puts his feet on the last pixel above a half-tile line: if tile_size were 48, a y of 100
        // would give 96 + 47 = 143, just above 144.
        if (vspeed > 0) y += round_down(y / half_tile) * half_tile + tile_size - 1 - bbox_bottom();
        vspeed = 0;
    }
    // stop_at() stands first so that it runs even when he is on terrain; the other order would
    // skip it.
    return stop_at<Wall>(*this, {0, 1}, vspeed, Wall::closed) || on_terrain;
}

void CutsceneTovrik::pose_in_air() {
    if (game().possum_mode)
        show(vspeed > 0 ? spr_tposs_walk_right : spr_tposs_jump_right);
    else
        show(vspeed > 0 ? spr_tovrik_fall_right : spr_tovrik_jump_right);
}

} // namespace sorvane
