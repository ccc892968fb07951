/*
 * Drives walkers that break off their patrol to fire, with the cycle in Thrower and the shot
 * itself left to fire(). stop_timer keeps the rhythm by arming itself again, while each stop runs
 * from charge_timer to fire_timer. The shoot flag holds step() back from patrolling until the
 * shooting animation has played out.
 */
#include "enemies/walkers/throwers.h"

#include "art/enemies/bucket.h"
#include "art/enemies/mustard.h"
#include "baked/sounds.h"
#include "enemies/shots/chicken_leg.h"
#include "enemies/shots/mustard_ball.h"

namespace sorvane {
namespace {

constexpr Thrower::Poses bucket{
    .walk{spr_bucket_left, spr_bucket_right},
    .charge{spr_bucket_left_charge, spr_bucket_right_charge},
    .shoot{spr_bucket_left_shoot, spr_bucket_right_shoot},
};

constexpr Thrower::Poses mustard{
    .walk{spr_mustard_left, spr_mustard_right},
    .charge{spr_mustard_left_charge, spr_mustard_right_charge},
    .shoot{spr_mustard_left_shoot, spr_mustard_right_shoot},
};
// Indexed by the new side, as patrol() flips face_left before it calls show_turn(): the left entry
// is the turn from right to left.
constexpr SpritePair mustard_turning{spr_mustard_right_turn_left, spr_mustard_left_turn_right};

} // namespace

void Thrower::tunables(Tunables& list) {
    Walker::tunables(list);
    list.add("cannonball_speed", cannonball_speed);
}

void Thrower::on_create() {
    Walker::on_create();
    stop_timer.arm(seconds(frequency()));
}

void Thrower::run_timers() {
    if (due(stop_timer)) stop_to_charge();
    if (due(charge_timer)) wind_up();
    if (due(fire_timer)) fire();
}

void Thrower::step() {
    if (!shoot) {
        // Asking for the shooting pictures matters, because the charge animation also has a last
        // frame and must not end the stop.
        patrol();
    } else if (poses->shoot.has(sprite_index) && on_last_frame()) {
        shoot = false;
        show_walk();
    }
}

void Thrower::stop_to_charge() {
    // Armed before the check below, so that a skipped stop costs one period and does not end the
    // cycle.
    stop_timer.arm(seconds(frequency()));
    // A stop that falls due in the middle of a turn is skipped.
    if (!poses->walk.has(sprite_index)) return;
    shoot = true;
    hspeed = 0;
    replay(poses->charge[facing()]);
    charge_timer.arm(48);
}

void Thrower::wind_up() {
    replay(poses->shoot[facing()]);
    fire_timer.arm(6);
}

BadBucket::BadBucket() : Thrower(bucket) {}

void BadBucket::fire() {
    play_on_screen(snd_shoot_sausage);
    const Vec2 at{centre().x - spr_chicken_leg_left.width / 2.0, y + 12};
    for (const Side side : {Side::left, Side::right}) create<ChickenLeg>(at, depth + 1, side);
}

MustyMustard::MustyMustard() : Thrower(mustard) {}

void MustyMustard::step() {
    Thrower::step();
    // Until the walking picture is back, stop_to_charge() skips its stops.
    if (mustard_turning.has(sprite_index) && on_last_frame()) show_walk();
}

void MustyMustard::fire() {
    play_on_screen(snd_squirt);
    create<MustardBall>({face_left ? x : x + 32, y + 20}, depth + 1, facing(), units(cannonball_speed));
}

void MustyMustard::show_turn() {
    replay(mustard_turning[facing()]);
}

} // namespace sorvane
