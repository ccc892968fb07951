/*
 * Raises a deadly pool for a while after a button press, then lowers it again through a chain of
 * timers. A press arms the rise, the rise arms its own end and the sinking, and the sinking arms
 * the moment of rest. Floating crates are told whenever the surface starts or stops moving.
 */
#include "bosses/boss13/soup.h"

#include "art/bosses/boss13_soup.h"
#include "art/core/effects.h"
#include "baked/sounds.h"
#include "bosses/boss13/boss13.h"
#include "bosses/smoke.h"
#include "mechanics/crates/float_crate.h"

namespace sorvane {
namespace {

constexpr FixedHazard::Design soup{"boss13_water", spr_boss13_water, spr_boss13_water_depths, {}, {}};

constexpr double rise_delay = 24;
constexpr double rise_height = 80;
constexpr Motion rising{102, Ease::in_out_quad};
constexpr double frames_until_sinking = 186;
constexpr Motion sinking{72, Ease::in_out_quad};

constexpr double first_bubbles = 12;
constexpr double bubble_period = 6;
constexpr int bubble_count = 19;
constexpr double bubble_margin = 16;

} // namespace

Boss13Water::Boss13Water() : DeadlyPool(soup) {}

void Boss13Water::on_create() {
    DeadlyPool::on_create();
    start_y = y;
    bubble_timer.arm(first_bubbles);
}

int Boss13Water::boss_number() const {
    return Boss13::number;
}

void Boss13Water::set_off(int /*button_number*/) {
    rise_timer.arm(rise_delay);
}

void Boss13Water::run_timers() {
    // Looked at before rise_timer, so a rise that falls due in the very frame the soup comes to
    // rest still goes ahead.
    if (due(down_timer)) come_to_rest();
    if (due(sink_timer)) sink();
    if (due(risen_timer)) carry_crates(false);
    // A press whose 24 frames run out while the soup is up has no effect.
    if (due(rise_timer) && !up()) rise();
    if (due(bubble_timer)) bubble();
}

void Boss13Water::rise() {
    tween(Property::y, start_y - rise_height, rising);
    carry_crates(true);
    loop(snd_bubbling);
    risen_timer.arm(rising.frames);
    // Counted from the start of the rise: full height at 102, sinking from 186, at rest at 258.
    sink_timer.arm(frames_until_sinking);
}

void Boss13Water::sink() {
    tween(Property::y, start_y, sinking);
    carry_crates(true);
    down_timer.arm(sinking.frames);
}

void Boss13Water::come_to_rest() {
    stop(snd_bubbling);
    carry_crates(false);
}

void Boss13Water::carry_crates(bool moving) {
    for (FloatCrate& crate : all<FloatCrate>()) crate.water_moving = moving;
}

void Boss13Water::bubble() {
    // Armed again even when the soup is down, so the beat never stops.
    bubble_timer.arm(bubble_period);
    if (!up()) return;
    const Box span = box();
    const double half_width = (span.right - span.left) / 2.0;
    raise_puffs(*this, spr_puff_slime, bubble_count, {x + half_width, y}, {half_width - bubble_margin, 0},
                depth + 1);
}

} // namespace sorvane
