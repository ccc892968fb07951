/*
 * Moves the sea creatures and birds of the endings, with the differences between them kept in two
 * tables. A passer-by draws a speed and holds it, and its habit decides when it starts and what
 * happens at the room's edges. A swimmer loses speed at each step and gets it back in bursts, from
 * one timer for idle drifting and another for fleeing. Both kinds point into their table, so a row
 * must outlive its actors.
 */
#include "cutscenes/ending/sea_life.h"

#include "art/cutscenes/sea_life.h"
#include "core/hero/tovrik.h"
#include "cutscenes/stagecraft.h"
#include "enemies/senses.h"

namespace sorvane {
namespace {

using enum Passerby::Habit;

constexpr Passerby::Species passersby[] = {
    {"ending_whale", spr_ending_whale, Side::left, 18, 18, waits},
    {"ending_fish2", spr_ending_fish2, Side::right, 9, 12, wraps},
    {"ending_fish3", spr_ending_fish3, Side::left, 9, 12, wraps},
    {"ending_bird2", spr_ending_bird2, Side::right, 7, 7, wraps},
    {"ending_bird", spr_ending_bird, Side::left, 10, 10, leaves},
};

constexpr DriftingSwimmer::Species swimmers[] = {
    {"ending_angler", {spr_ending_angler_left, spr_ending_angler_right}},
    {"ending_jelly2", {spr_ending_jelly2, spr_ending_jelly2}},
};

constexpr double off_room = -32;
constexpr double flee_period = 12;
constexpr double drag = units(0.1);

} // namespace

std::span<const Passerby::Species> Passerby::every_species() {
    return passersby;
}

void Passerby::on_create() {
    bob = floaty_bob(looks_random());
    // One that waits is set off from step instead.
    if (species->habit != waits) set_off();
}

void Passerby::run_timers() {
    if (bob) bob->run(*this);
}

void Passerby::step() {
    const bool out_left = hspeed < 0 && x < off_room;
    switch (species->habit) {
    case wraps:
        if (out_left) x = world().room_width();
        if (hspeed > 0 && x > world().room_width()) x = off_room;
        break;
    case leaves:
        if (out_left) remove();
        break;
    case waits:
        // This stays true as the view climbs on, so set_off runs again at each step. The speed
        // holds steady only because the whale's slowest and fastest are both 18.
        if (top_edge(*this) < bbox_bottom() + 256) set_off();
        break;
    }
}

void Passerby::set_off() {
    hspeed = toward(species->way, units(looks_random().integer(species->slowest, species->fastest)));
}

std::span<const DriftingSwimmer::Species> DriftingSwimmer::every_species() {
    return swimmers;
}

void DriftingSwimmer::on_create() {
    drift_timer.arm(60);
    flee_timer.arm(flee_period);
}

void DriftingSwimmer::run_timers() {
    if (due(drift_timer)) drift();
    // Only flee arms this timer again, so in MapSea the checks end after the first.
    if (due(flee_timer) && !in_room("MapSea")) flee();
}

void DriftingSwimmer::step() {
    set_velocity({approach(hspeed, 0.0, drag), approach(vspeed, 0.0, drag)});
    bounce_off_terrain();
    // The picture is chosen after the bounce, so a swimmer that has just turned round already
    // faces its new way.
    show(species->swim[left_if(hspeed < 0)]);
}

void DriftingSwimmer::drift() {
    drift_timer.arm(seconds(looks_random().integer(10, 100) / 100.0));
    // Both axes must be slow, so a swimmer still going fast along one of them keeps its course
    // until a later check.
    if (magnitude(hspeed) < units(5) && magnitude(vspeed) < units(5))
        set_velocity(heading(looks_random().integer(0, 360), units(8)));
}

void DriftingSwimmer::flee() {
    flee_timer.arm(flee_period);
    const Tovrik* tovrik = hero();
    // The direction runs from Tovrik to the swimmer, so it darts straight away from him.
    if (tovrik && gap_between(box(), tovrik->box()) < 90)
        set_velocity(heading(direction_of(position() - tovrik->position()), units(30)));
}

void DriftingSwimmer::bounce_off_terrain() {
    const Box mine = box();
    // Looks ahead of the leading edge: sinking at 2.3 rounds up to 3, so the row tested is 4 below
    // the bottom.
    const int row = (vspeed > 0 ? mine.bottom : mine.top) + round_up(vspeed) + 1;
    if (solid(mine.left, row) || solid(mine.right, row)) vspeed = -vspeed;
    if (side_probe(*this, heading_side(*this))) hspeed = -hspeed;
}

} // namespace sorvane
