/*
 * Carries the hero through a barrel: touching a sensor puts him in, timers hide him and load the
 * shot, launching arms one more timer, and its end throws him out. The cannon record holds the
 * stage he is at, and the barrel and sensor are looked up again at each use, since either may be
 * gone.
 */
#include "core/hero/tovrik.h"

#include "art/core/effects.h"
#include "baked/sounds.h"
#include "core/effects/puff.h"

namespace sorvane {
namespace {

constexpr Motion climb_in{9, Ease::in_out_quad};
constexpr double muzzle_speed = units(86);
constexpr int flight_frames = 18;
constexpr int gravity_returns_at = 13; // frames of flight left

} // namespace

void Tovrik::touch_cannons() {
    if (exiting) return;
    for_each_touching<BarrelSensor>([&](BarrelSensor& sensor) {
        // Set even when he may not enter, because fly_from_cannon needs to know that he is still
        // on a sensor.
        cannon.sensor_check = true;
        Barrel* barrel = get(sensor.cannon);
        if (barrel && !cannon.inside && !cannon.leaving && !sensor.occupied) enter_cannon(sensor, *barrel);
    });
}

void Tovrik::enter_cannon(BarrelSensor& sensor, Barrel& barrel) {
    cannon.inside = true;
    cannon.flying = false;
    cannon.barrel = barrel;
    cannon.sensor = sensor;
    sensor.occupied = true;

    gravity_on = false;
    set_velocity({});
    move_to(sensor.position(), climb_in);
    play(snd_enter_cannon);
    barrel.take_hero();
    barrel.scale(Barrel::relaxed, Barrel::squashed, Barrel::squash);

    // Until this timer runs out, launch_from_cannon ignores him.
    cannon.load_timer.arm(barrel.flip_on_enter ? 12.6 : 12);
    // Following starts when the climb ends, so that place_at does not cut across the move.
    cannon.settle_timer.arm(climb_in.frames);
    cannon.vanish_timer.arm(Barrel::squash.frames);
}

void Tovrik::launch_from_cannon() {
    Barrel* barrel = get(cannon.barrel);
    // The leaving flag also stops a second launch from rearming the shot timer.
    if (!barrel || cannon.load_timer.armed() || cannon.leaving) return;
    cannon.leaving = true;
    barrel->can_turn = false;
    barrel->scale(Barrel::relaxed, Barrel::squashed, Barrel::squash);
    cannon.shot_timer.arm(12);
}

// The load timer has no action at its end; it is ticked here so that armed() turns false.
void Tovrik::run_cannon_timers() {
    cannon.load_timer.tick();
    if (due(cannon.settle_timer)) cannon.follow = true;
    if (due(cannon.vanish_timer)) {
        if (Barrel* barrel = get(cannon.barrel))
            barrel->scale(Barrel::squashed, Barrel::relaxed, Barrel::squash);
        alpha = 0;
    }
    if (due(cannon.shot_timer)) shoot_out();
}

void Tovrik::shoot_out() {
    if (Barrel* barrel = get(cannon.barrel)) {
        // At barrel angle 0 he flies along heading 90.
        set_velocity(heading(barrel->angle + 90, muzzle_speed));
        barrel->recoil();
    }
    // Frees the sensor, though the leaving flag still keeps him from going straight back in.
    if (BarrelSensor* sensor = get(cannon.sensor)) sensor->occupied = false;
    cannon.barrel = {};
    cannon.sensor = {};
    cannon.inside = false;
    cannon.follow = false;
    cannon.flying = true;
    cannon.flight_left = flight_frames;

    alpha = 1;
    big_spring = true;
    can_double_jump = true;
    play(snd_cannon_shoot);
    rumble(Rumble::balloon);
    shake_camera(1.5);
}

void Tovrik::fly_from_cannon() {
    if (cannon.flight_left == 0) cannon.flying = false;
    if (cannon.flying) {
        // The count is tested before it drops. From 18, the first five calls leave gravity alone
        // and the sixth, at 13, turns it on; the nineteenth finds 0 and ends the flight.
        if (cannon.flight_left-- <= gravity_returns_at) gravity_on = true;
        const auto stray = [&] { return static_cast<double>(looks_random().integer(-8, 8)); };
        for (int clouds = looks_random().integer(1, 3); clouds > 0; --clouds) {
            puff(spr_puff_smoke, position() - Puff::half_size + Vec2{stray(), stray()}, {}, depth + 1);
        }
    }

    // He may enter a cannon again once a frame passes with no sensor touched. The check is then
    // cleared for touch_cannons to set anew.
    if (!cannon.sensor_check && !cannon.inside) cannon.leaving = false;
    cannon.sensor_check = false;
    if (const Barrel* barrel = cannon.follow ? get(cannon.barrel) : nullptr) place_at(barrel->position());
}

} // namespace sorvane
