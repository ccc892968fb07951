/*
 * Drops barrels on order and clears away those that reach a marker, asking the boss for the next
 * one each time.
 */
#include "bosses/boss14/barrel_supply.h"

#include "art/bosses/boss14.h"
#include "bosses/boss14/boss14.h"
#include "mechanics/boulders/boulder.h"
#include "mechanics/crates/crates.h"

namespace sorvane {
namespace {

constexpr double drop_delay = 6;

} // namespace

Boss14CrateGenerator::Boss14CrateGenerator() : Actor(spr_boss14_crate_generator) {}

void Boss14CrateGenerator::tunables(Tunables& list) {
    list.add("left", left);
    list.ignore<double>("frequency");
    list.ignore<bool>("on_trigger");
    list.ignore_all(BoulderRoll{});
}

// Until these six frames are up has_order() holds, which tells the boss's out_of_barrels() that a
// barrel is still to come.
void Boss14CrateGenerator::order() {
    drop_timer.arm(drop_delay);
}

void Boss14CrateGenerator::run_timers() {
    // Just behind the chute, so that it slides out of it.
    if (due(drop_timer)) create<BigCrate>(position(), depth + 1).become_barrel();
}

void Boss14CrateDestroy::contacts() {
    for_each_touching<BigCrate>([&](BigCrate& barrel) {
        barrel.remove();
        if (auto* boss = first<Boss14>()) boss->order_barrel();
    });
}

} // namespace sorvane
