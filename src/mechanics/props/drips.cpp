/*
 * A generator lets out drops by chance, and each drop is lowered by a tween until its release
 * timer gives it a falling speed of its own.
 */
#include "mechanics/props/drips.h"

#include "art/core/effects.h"
#include "art/mechanics/props.h"
#include "baked/sounds.h"
#include "core/hero/tovrik.h"
#include "mechanics/dust.h"
#include "mechanics/markers.h"
#include "mechanics/roles.h"

namespace sorvane {
namespace {

constexpr double swelling = 14;
constexpr double wobble_frame = 120;
constexpr double release_frame = 138;
constexpr double drip_period = 2.4;

} // namespace

SlimeDrop::SlimeDrop() : Actor(spr_drop) {}

void SlimeDrop::on_create() {
    // The tween lasts as long as the release timer, so the swelling is over when the fall begins.
    tween(Property::y, y + swelling, {release_frame});
    wobble_timer.arm(wobble_frame);
    release_timer.arm(release_frame);
}

void SlimeDrop::run_timers() {
    if (due(wobble_timer)) replay(spr_drop_wobble);
    if (due(release_timer)) {
        replay(spr_drop);
        vspeed = units(24);
    }
}

void SlimeDrop::contacts() {
    // Off screen no mouse is looked for, so none is changed there.
    if (auto* mouse = on_screen() ? touching<Mutable>() : nullptr) {
        mouse->mutate();
        play(snd_mouse);
        burst();
    } else if (touching<DripEnd>() || touching<Tovrik>()) {
        burst();
    } else if (far_outside_room()) {
        remove();
    }
}

void SlimeDrop::burst() {
    play_on_screen(snd_drop);
    splash_under(*this, spr_puff_slime);
    remove();
}

DripGenerator::DripGenerator() : Generator(spr_drip_generator, drip_period) {}

void DripGenerator::on_create() {
    // Without this extra wait of up to a second, generators created together would all try at the
    // same moment.
    const double start_delay = looks_random().integer(0, 100) / 100.0;
    start_in(seconds(frequency + start_delay));
}

void DripGenerator::spawn() {
    if (looks_random().one_in(2)) create<SlimeDrop>({x + 4, y - 16}, depth);
}

} // namespace sorvane
