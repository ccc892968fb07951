/*
 * Drives the bus through a scene by gears: step() acts on the current gear, and position or timers
 * move it on to the next. In the intro room it brakes at the stop, calls the children, brings up
 * the faces once a child has boarded, skids and leaves. In other rooms it honks and keeps its
 * speed. The passengers are separate ornaments, which the bus creates, moves and discards.
 */
#include "cutscenes/actors/bus.h"

#include "art/core/effects.h"
#include "art/cutscenes/bus.h"
#include "art/cutscenes/passengers.h"
#include "baked/sounds.h"
#include "cutscenes/actors/cutscene_baby.h"
#include "cutscenes/stagecraft.h"

namespace sorvane {
namespace {

constexpr double stop_x = 704;
constexpr double top_speed = units(16);
// At this rate it takes 16 / 0.5 = 32 frames to go between rest and top speed.
constexpr double pedal = units(0.5); // speed gained or lost in a frame
constexpr double seat_depth = 22;    // how far below the windows the passengers start
constexpr double beat = 6;           // of the dirt, the engine's gain and the smoke
constexpr double exhaust_period = 24;
constexpr Motion pop_up{18, Ease::out_quad};

constexpr PlainKind bus_passengers[] = {
    {"bus_passenger", spr_bus_passenger1}, {"bus_passenger", spr_bus_passenger2},
    {"bus_passenger", spr_bus_passenger3}, {"bus_passenger", spr_bus_passenger4},
    {"bus_passenger", spr_bus_passenger5},
};

} // namespace

Bus::Bus() : Actor(spr_bus_go) {}

void Bus::on_create() {
    empty = in_room("CutsceneSorvaneIntro");
    for (std::size_t seat = 0; seat < passengers.size(); ++seat) {
        // Hidden faces start 22 pixels low and later rise 20, so they end 2 below where a full bus
        // has them.
        auto& passenger = create<Ornament>({x, empty ? y + seat_depth : y}, depth + 1, bus_passengers[seat]);
        passenger.visible = !empty;
        passengers[seat] = passenger;
    }
    dirt_timer.arm(beat);
    exhaust_timer.arm(exhaust_period);
    engine_timer.arm(beat);
    // Keeps the engine silent until set_engine_gain() first runs, 6 frames later.
    set_gain(snd_bus_drive, 0);
    play(snd_bus_drive);
}

void Bus::run_timers() {
    if (due(door_timer)) call_children();
    if (due(pull_away_timer)) pull_away();
    // The sixth firing finds all five faces shown and starts the skid, 6 + 5 * 18 = 96 frames
    // after take_passenger() last armed the timer.
    if (due(passenger_timer)) passengers_shown < passengers.size() ? show_passenger() : skid();
    if (due(dirt_timer)) throw_dirt();
    if (due(exhaust_timer)) puff_exhaust();
    if (due(engine_timer)) set_engine_gain();
}

void Bus::step() {
    if (gear == Gear::arriving && x >= stop_x) reach_stop();
    if (gear == Gear::braking) hspeed = approach(hspeed, 0.0, pedal);
    if (gear == Gear::leaving) drive_off();
}

void Bus::end_step() {
    // Only x is copied, since y belongs to the tween that pops a face up.
    for (const Ref<Ornament> seat : passengers) {
        if (Ornament* passenger = get(seat)) passenger->x = x;
    }
}

void Bus::on_remove() {
    for (const Ref<Ornament> seat : passengers) discard(seat);
}

void Bus::take_passenger() {
    // Once the first face is up, later children change nothing: show_passenger() arms the timer
    // for the rest by itself.
    if (passengers_shown == 0) passenger_timer.arm(6);
}

void Bus::reach_stop() {
    // Leaving the arriving gear keeps step() from calling this again on the next frame.
    gear = empty ? Gear::braking : Gear::passing;
    if (!empty) return play(snd_bus_horn);
    stop(snd_bus_drive);
    play(snd_bus_brake);
    show(spr_bus);
    door_timer.arm(54);
}

void Bus::call_children() {
    for (CutsceneBaby& child : all<CutsceneBaby>()) child.bus = *this;
}

void Bus::show_passenger() {
    if (Ornament* passenger = get(passengers[passengers_shown++])) {
        passenger->visible = true;
        passenger->tween(Property::y, passenger->y - 20, pop_up);
    }
    passenger_timer.arm(pop_up.frames);
}

void Bus::skid() {
    gear = Gear::skidding;
    show(spr_bus_skid);
    stop(snd_bus_brake);
    play(snd_bus_drive);
    play(snd_bus_skid);
    pull_away_timer.arm(120);
}

void Bus::pull_away() {
    gear = Gear::leaving;
    show(spr_bus_go);
}

void Bus::drive_off() {
    hspeed = approach(hspeed, top_speed, pedal);
    if (x <= right_edge(*this)) return;
    // Children who didn't get on drop their reference to the bus and go back to plain hopping
    // before it is removed.
    for (CutsceneBaby& left_behind : all<CutsceneBaby>()) left_behind.wander_off();
    remove();
}

void Bus::throw_dirt() {
    // The timer runs on in every gear, so dirt flies within 6 frames of the start of a skid.
    dirt_timer.arm(beat);
    if (gear == Gear::skidding)
        puff(spr_puff_dirt, {bbox_left() + 56.0, bbox_bottom() - 8.0}, {-32, -32}, depth - 1);
}

void Bus::puff_exhaust() {
    exhaust_timer.arm(exhaust_period);
    puff(spr_puff_small, {bbox_left() - 12.0, bbox_bottom() - 42.0}, {-5, -24}, depth + 1);
}

// Once its nose is out of the view, the engine stays as loud as it was.
void Bus::set_engine_gain() {
    engine_timer.arm(beat);
    if (x < right_edge(*this) - sprite_width())
        set_gain(snd_bus_drive, heard_from(centre().x - view_centre(*this).x));
}

BusCrashed::BusCrashed() : Actor(spr_bus_crashed) {}

void BusCrashed::run_timers() {
    if (!due(smoke_timer)) return;
    smoke_timer.arm(beat);
    puff(spr_puff_smoke2, {x + looks_random().integer(256, 296), y + 44}, {0, -64}, depth + 1);
}

} // namespace sorvane
