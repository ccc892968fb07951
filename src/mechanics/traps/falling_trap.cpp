/*
 * The trap passes from hanging to shaking, falling and landed. `watch` starts the shake; the owner
 * must then poll `lets_go`, answer it with `drop`, and poll `lands` for its crash. The trap keeps
 * no link to its owner, which is why calls that act on it take it as an argument.
 */
#include "mechanics/traps/falling_trap.h"

#include <algorithm>

#include "art/core/markers.h"
#include "baked/sounds.h"
#include "core/hero/tovrik.h"

namespace sorvane {

const PlainKind falling_block_sensor{"falling_block_sensor", spr_marker, false};
const PlainKind falling_spike_sensor{"falling_spike_sensor", spr_marker, false};

Ref<Ornament> FallingTrap::lay_sensor(Actor& owner, const PlainKind& sensor, int offset, int rows) {
    // The longest column wins: 3, 5 and 4 rows give a height of 5.
    height = std::max(height, rows);
    auto& column = owner.create<Ornament>({owner.x + offset, owner.y + tile_size}, layer::front_top, sensor);
    // The sensor starts one tile below the owner's top, so the first row is left out of its
    // stretch.
    column.yscale = rows - 1;
    return column;
}

void FallingTrap::watch(Actor& owner) {
    const Tovrik* tovrik = state == State::hanging ? owner.hero() : nullptr;
    if (!tovrik) return;
    const auto senses_him = [&](Ref<Ornament> sensor) {
        const Ornament* column = owner.get(sensor);
        return column && column->overlaps(*tovrik);
    };
    // A hero standing on top touches no sensor, so he is looked for one pixel up.
    if (std::ranges::any_of(sensor_list, senses_him) || owner.meets_at<Tovrik>({owner.x, owner.y - 1}))
        start_falling(owner);
}

void FallingTrap::start_falling(Actor& owner) {
    state = State::shaking;
    owner.trembling = true;
    owner.play(snd_break);
    remove_sensors(owner);
    shake_timer.arm(seconds(1));
}

void FallingTrap::remove_sensors(Actor& owner) {
    for (const Ref<Ornament> sensor : sensor_list) owner.discard(sensor);
}

void FallingTrap::drop(Actor& owner, double distance, double frames) {
    state = State::falling;
    owner.trembling = false;
    owner.tween(Property::y, owner.y + distance, {frames, Ease::in_quad});
    // The same frame count as the tween makes the landing come as the movement ends.
    landing_timer.arm(frames);
}

bool FallingTrap::lands(Actor& owner) {
    if (!owner.due(landing_timer)) return false;
    state = State::landed;
    owner.shake_camera(0.8);
    return true;
}

} // namespace sorvane
