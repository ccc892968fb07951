/*
 * A hatch sends out platforms that fly right, trailing smoke, until they touch a stop. That
 * contact uses up the stop, halts the rocket and starts the flash and fuse timers together, and
 * `run_timers` blinks it until the fuse sets off the explosion. The fin is a separate ornament, so
 * `end_step` copies position and flash to it.
 */
#include "mechanics/switches/rocket.h"

#include "art/core/effects.h"
#include "art/mechanics/rockets.h"
#include "baked/sounds.h"
#include "core/effects/explosion.h"
#include "mechanics/markers.h"

namespace sorvane {
namespace {

constexpr Vec2 fin_offset{14, -6};
constexpr Vec2 smoke_offset{16, 4};
constexpr double smoke_period = 6;
constexpr double flash_period = 3;
constexpr double fuse_frames = 36;
constexpr double busy_frames = 30;

} // namespace

const PlainKind rocket_fin{"rocket_fin", spr_rocket_fin};

Rocket::Rocket() : Platform(spr_rocket) {}

void Rocket::on_create() {
    hspeed = units(game().hard_mode ? 10 : 8);
    fin = create<Ornament>(position() + fin_offset, depth, rocket_fin);
    smoke_timer.arm(smoke_period);
}

void Rocket::run_timers() {
    if (due(smoke_timer)) {
        smoke_timer.arm(smoke_period);
        puff(spr_puff_smoke2, position() + smoke_offset, {}, depth + 1).hspeed = -units(10);
    }
    if (due(flash_timer)) {
        flash_timer.arm(flash_period);
        flash_white = !flash_white;
    }
    if (due(fuse_timer)) explode();
}

void Rocket::contacts() {
    // Once the fuse burns no stop is looked for, so a second marker under the rocket is not used
    // up and cannot restart the countdown.
    auto* marker = fuse_timer.armed() ? nullptr : touching<RocketStop>();
    if (!marker) return;
    marker->remove();
    hspeed = 0;
    flash_timer.arm(flash_period);
    // A 36-frame fuse with a toggle every 3 frames gives about twelve changes of colour.
    fuse_timer.arm(fuse_frames);
}

void Rocket::end_step() {
    if (Ornament* tail = get(fin)) {
        tail->place_at(position() + fin_offset);
        tail->flash_white = flash_white;
    }
    if (far_outside_room()) remove(); // it met no stop
}

void Rocket::explode() {
    play_on_screen(snd_explode);
    if (on_screen()) shake_camera(1);
    create<Explosion>(centre() - Explosion::half_size, depth);
    remove();
}

RocketHatch::RocketHatch() : Actor(spr_rocket_hatch) {}

void RocketHatch::launch_rocket() {
    // A launch asked for within 30 frames of the last one is dropped, not queued.
    if (busy_timer.armed()) return;
    busy_timer.arm(busy_frames);
    replay(spr_rocket_hatch_shoot);
    play(snd_machine_steam);
    create<Rocket>({x - spr_rocket.width, centre().y - spr_rocket.height / 2.0}, depth + 1);
}

void RocketHatch::step() {
    if (on_last_frame()) switch_to(spr_rocket_hatch);
}

} // namespace sorvane
