/*
 * Vents that release hearts or big bubbles at a fixed rhythm, each starting with an upward speed.
 * `Vent` reads the room's settings and starts the rhythm, and the derived classes say in `spawn`
 * what rises. The big bubble vent also runs a second timer of its own for small bubbles.
 */
#include "movers/floaters/vents.h"

#include "art/movers/balloons.h"
#include "mechanics/boulders/boulder.h"
#include "mechanics/props/small_props.h"
#include "movers/floaters/balloons.h"

namespace sorvane {
namespace {

constexpr double rising_speed = units(6);
constexpr double balloon_frequency = 6; // seconds
constexpr double big_bubble_frequency = 8;
constexpr double first_trickle_delay = 12;
constexpr double trickle_period = 30;

} // namespace

void Vent::tunables(Tunables& list) {
    list.add("frequency", frequency);
    list.add("delay", delay);
    list.add("on_trigger", on_trigger);
    list.ignore_all(BoulderRoll{});
}

void Vent::on_create() {
    if (!on_trigger) start_in(room_delay(delay));
}

BalloonGenerator::BalloonGenerator() : Vent(spr_balloon_generator, balloon_frequency) {}

void BalloonGenerator::spawn() {
    create<Boss8Heart>(position(), depth).vspeed = -rising_speed;
}

BigBubbleGenerator::BigBubbleGenerator() : Vent(spr_big_bubble_generator, big_bubble_frequency) {}

void BigBubbleGenerator::on_create() {
    Vent::on_create();
    // This doesn't depend on `on_trigger`, so the small bubbles rise even from a vent that
    // releases no big ones by itself.
    trickle_timer.arm(first_trickle_delay);
}

void BigBubbleGenerator::run_timers() {
    Vent::run_timers();
    if (due(trickle_timer)) trickle();
}

void BigBubbleGenerator::spawn() {
    create<BigBubble>({x - spr_big_bubble.width / 2.0, y}, depth).vspeed = -rising_speed;
}

void BigBubbleGenerator::trickle() {
    // The timer fires once for each arming, so every trickle has to arm the next.
    trickle_timer.arm(trickle_period);
    create<Bubble>({x - 4, y}, depth).vspeed = -units(looks_random().integer(2, 8));
}

} // namespace sorvane
