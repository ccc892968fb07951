/*
 * Creates boulders at its own centre and hands each a copy of its rolling values; a timed
 * generator starts at creation, while a triggered one waits for `spawn_boulder`.
 */
#include "mechanics/boulders/boulder_generator.h"

#include "art/mechanics/boulders.h"
#include "baked/sounds.h"

namespace sorvane {
namespace {

constexpr int avalanche_level = 38;

} // namespace

BoulderGenerator::BoulderGenerator() : Generator(spr_boulder_marker, 6) {
    visible = false;
}

void BoulderGenerator::tunables(Tunables& list) {
    list.add("frequency", frequency);
    list.add("on_trigger", on_trigger);
    roll.tunables(list);
}

void BoulderGenerator::on_create() {
    if (on_trigger) return;
    // Hard mode shortens the wait: 5 becomes 3 on the avalanche level and 4.5 elsewhere.
    if (game().hard_mode) frequency *= level_number() == avalanche_level ? 0.6 : 0.9;
    spawn_boulder();
    start_in(seconds(frequency));
}

void BoulderGenerator::spawn_boulder() {
    auto& boulder = create<Boulder>(centre(), depth);
    boulder.roll = roll;
    if (!on_trigger) return;
    boulder.vspeed = -units(140);
    play(snd_screech);
}

} // namespace sorvane
