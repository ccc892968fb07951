/*
 * Takes an enemy from waiting for the hero, through a lit fuse and a swelling picture, to an
 * explosion. Until detonate is set, step() does the moving and looking. After that the timers
 * lead: light_fuse() arms fuse_timer, swell() arms blast_timer, and blow_up() leaves the effects
 * behind and removes the actor. fizz_timer runs apart from that chain, from creation on.
 */
#include "enemies/walkers/soda.h"

#include "art/core/effects.h"
#include "art/enemies/soda.h"
#include "baked/sounds.h"
#include "core/effects/explosion.h"
#include "enemies/shots/soda_bits.h"
#include "platform/graphics/canvas.h"

namespace sorvane {
namespace {

constexpr SpritePair walking{spr_soda_left, spr_soda_right};
constexpr SpritePair standing{spr_soda_left_idle, spr_soda_right_idle};
constexpr SpritePair fizzing{spr_soda_left_detonate, spr_soda_right_detonate};

constexpr double fuse_reach = 100;
constexpr double floater_fuse_reach = 150;
constexpr double fizz_period = 6;
constexpr Vec2 cup_middle{18, 43}; // the sprite has headroom for a spring

} // namespace

SuspiciousSoda::SuspiciousSoda() : Walker(walking) {}

void SuspiciousSoda::tunables(Tunables& list) {
    Walker::tunables(list);
    list.add("left_idle", left_idle);
    list.add("right_idle", right_idle);
    list.add("floater", floater);
}

void SuspiciousSoda::on_create() {
    Walker::on_create();
    // With both idle flags set the soda faces left, since face_left simply takes the value of
    // left_idle.
    if (idle()) {
        face_left = left_idle;
        show(standing[facing()]);
    }
    if (floater) start_floating();
    fizz_timer.arm(fizz_period);
}

void SuspiciousSoda::start_floating() {
    hover.start_in();
    turning_speed = turning(looks_random().integer(-50, 50));
    // One that patrols keeps its usual box, to feel the floor with.
    if (idle()) mask = &spr_soda_floater_mask;
}

void SuspiciousSoda::run_timers() {
    if (due(fuse_timer)) swell();
    if (due(blast_timer)) blow_up();
    if (due(fizz_timer)) fizz();
    hover.run(*this);
}

void SuspiciousSoda::step() {
    angle += turning_speed;
    // The spin comes before this return, so a floater with a lit fuse goes on turning. Past it, a
    // second sighting cannot light the fuse again, and no patrol() overwrites the zero hspeed.
    if (detonate) return;
    if (!idle()) patrol();
    if (lookout.sees_hero_within(*this, floater ? floater_fuse_reach : fuse_reach)) light_fuse();
}

// It spins about the cup's middle and not its corner, so that the picture stays on the box.
void SuspiciousSoda::draw(Canvas& canvas) const {
    // At 180 degrees the middle (18, 43) turns to (-18, -43), so the corner is shifted by (36, 86)
    // and the middle lands on (18, 43) again.
    const Vec2 turned = heading(direction_of(cup_middle) + angle, length_of(cup_middle));
    canvas.sprite(*sprite_index, image_frame(), position() + (floater ? cup_middle - turned : Vec2{}),
                  look());
}

void SuspiciousSoda::light_fuse() {
    detonate = true;
    hspeed = 0;
    show(fizzing[facing()]);
    play(snd_fizz);
    // With the 6 frames of swell() the blast comes 54 frames after the sighting, or 30 in hard
    // mode.
    fuse_timer.arm(game().hard_mode ? 24 : 48);
}

void SuspiciousSoda::fizz() {
    fizz_timer.arm(fizz_period);
    if (!detonate) return;
    // The puffs grow by half a puff a beat: none while fizzes is 0, two at 4, three at 6.
    for (int left = to_pixel(fizzes / 2.0); left > 0; --left) {
        const Vec2 at{centre().x - looks_random().integer(0, 16), floater ? centre().y - 8 : y};
        puff(spr_puff_dirt, at, {0, -1.0 * looks_random().integer(16, 32)}, depth + 1);
    }
    ++fizzes;
}

void SuspiciousSoda::swell() {
    stop(snd_fizz);
    show(spr_soda_explode);
    blast_timer.arm(6);
}

void SuspiciousSoda::blow_up() {
    play(snd_explode);
    shake_camera(0.8);
    rumble_from_side(SidedRumble::explode);
    create<Explosion>(centre() - Explosion::half_size, depth);

    const Vec2 at = position() - Vec2{8, 4};
    create<SodaBits>(at, depth, spr_soda_bits1, Vec2{-1, -1});
    create<SodaBits>(at, depth, spr_soda_bits2, Vec2{1, -1});
    create<SodaBits>(at, depth, spr_soda_bits3, Vec2{-1, 1});
    create<SodaBits>(at, depth, spr_soda_bits4, Vec2{1, 1});
    remove();
}

} // namespace sorvane
