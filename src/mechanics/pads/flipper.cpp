/*
 * Swings a flipper at whatever lands on it and throws that thing up and away from the flipper's
 * side. A flip sets the velocity at once and starts the rise; one timer then starts the return,
 * and a second makes the flipper ready again. The hero, the sundae and maureen have to wait for
 * that, but a boulder does not.
 */
#include "mechanics/pads/flipper.h"

#include "art/mechanics/pads.h"
#include "baked/sounds.h"
#include "core/hero/tovrik.h"
#include "mechanics/roles.h"

namespace sorvane {
namespace {

constexpr double force = units(82);
constexpr double rider_lift = 2;
constexpr double swing_degrees = 30;
constexpr Motion swing{18, Ease::in_out_cubic};
constexpr double frames_until_return = 6;
// A flip with no other in between blocks the next for 6 + 24 = 30 frames, while the return swing
// is over by frame 24.
constexpr double frames_from_return_to_ready = 24;

} // namespace

const PlainKind flipper_left_blocker{"flipper_left_blocker", spr_flipper_left, false};
const PlainKind flipper_right_blocker{"flipper_right_blocker", spr_flipper_right, false};

Flipper::Flipper(Side which)
    : Actor(which == Side::left ? spr_flipper_left : spr_flipper_right),
      name(which == Side::left ? "flipper_left" : "flipper_right"), side(which) {}

void Flipper::on_create() {
    // In possum mode the flipper gets no wall.
    if (game().possum_mode) return;
    create<Plain<Wall>>({x, y + 2}, depth, side == Side::left ? flipper_left_blocker : flipper_right_blocker);
}

void Flipper::run_timers() {
    if (due(latch_timer)) springing = false;
    if (due(return_timer)) {
        // It jumps to the full angle from wherever the rise had got to, which reads as a snap.
        tween(Property::angle, raised_angle(), 0, swing);
        // Armed only when the return begins, so springing lasts through the rise as well.
        latch_timer.arm(frames_from_return_to_ready);
    }
}

void Flipper::contacts() {
    if (auto* tovrik = touching<Tovrik>(); tovrik && hero_in_play() && ready_for(*tovrik)) {
        flip(*tovrik, tovrik->riding ? rider_lift : 1);
        tovrik->thrown_by_pad();
        tovrik->can_double_jump = true;
        tovrik->big_spring = true;
        rumble(Rumble::spring);
    }
    for_each_touching<Throwable>([&](Throwable& other) {
        const Thrown what = other.thrown_as();
        auto& thing = dynamic_cast<Actor&>(other);
        // Throwables other than these two and the boulder pass without a flip.
        const bool charger = what == Thrown::sundae || what == Thrown::maureen;
        if (what == Thrown::boulder || (charger && ready_for(thing))) flip(thing);
    });
}

double Flipper::raised_angle() const {
    return toward(opposite(side), swing_degrees);
}

void Flipper::flip(Actor& thing, double lift) {
    // Half as fast across as up. A riding hero has a lift of 2, which doubles the upward part
    // only.
    thing.set_velocity({toward(opposite(side), force / 2), -force * lift});
    springing = true;
    tween(Property::angle, 0, raised_angle(), swing);
    return_timer.arm(frames_until_return);
    play_on_screen(snd_flipper);
}

} // namespace sorvane
