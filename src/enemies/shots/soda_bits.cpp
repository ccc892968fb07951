/*
 * Bounces a metal piece at random heights while its timer runs, then bursts it at the next floor;
 * terrain at its side bursts it at any time.
 */
#include "enemies/shots/soda_bits.h"

#include "art/enemies/soda.h"
#include "baked/sounds.h"

namespace sorvane {

SodaBits::SodaBits() : Shot(spr_soda_bits1) {}

SodaBits::SodaBits(const Sprite& piece, Vec2 diagonal) : Shot(piece) {
    // Each part of the diagonal is scaled by itself, so {1, -1} gives units(30) across and
    // units(30) up.
    set_velocity(diagonal * units(30));
}

void SodaBits::on_create() {
    gravity_speed = units(play_random().integer(28, 48));
    bounce_time.arm(seconds(1));
}

void SodaBits::step() {
    if (floor_probe()) {
        // The timer triggers nothing when it runs out. It only decides whether this floor hit is a
        // bounce or the end.
        if (!bounce_time.armed()) return burst();
        vspeed = -units(play_random().integer(50, 64));
        play(snd_metal_bounce);
    }
    if (terrain_ahead()) return burst();
    fall(standard_gravity, gravity_speed);
}

void SodaBits::burst() {
    puff_burst(centre());
    play(snd_metal_bounce);
    remove();
}

} // namespace sorvane
