/*
 * Works the hatches and crates around `Boss11`. A press sets off the generator, which drops a
 * crate 18 frames later, while the boss himself slides the hatches. A crate that reaches the
 * destroyer is removed, and the boss raises his buttons for another try.
 */
#include "bosses/boss11/ring.h"

#include "art/bosses/boss11_ring.h"
#include "bosses/boss11/boss11.h"
#include "mechanics/boulders/boulder.h"
#include "mechanics/crates/crates.h"

namespace sorvane {
namespace {

constexpr double slide_distance = 128;
constexpr Motion sliding{12, Ease::in_out_quad};
constexpr double drop_delay = 18;

} // namespace

Boss11Barrier::Boss11Barrier() : Wall(spr_boss11_barrier) {}

void Boss11Barrier::slide(Side way) {
    // Measured from the present x, so a slide each way brings the hatch back to its place.
    tween(Property::x, x + toward(way, slide_distance), sliding);
}

Boss11CrateGenerator::Boss11CrateGenerator() : Actor(spr_boss11_crate_generator) {}

void Boss11CrateGenerator::tunables(Tunables& list) {
    list.ignore<double>("frequency");
    list.ignore<bool>("on_trigger");
    list.ignore_all(BoulderRoll{});
}

int Boss11CrateGenerator::boss_number() const {
    return Boss11::number;
}

void Boss11CrateGenerator::set_off(int /*button_number*/) {
    drop_timer.arm(drop_delay);
}

void Boss11CrateGenerator::run_timers() {
    if (due(drop_timer)) create<BigCrate>(position(), depth).non_stick = true;
}

void Boss11CrateDestroy::contacts() {
    for_each_touching<BigCrate>([&](BigCrate& crate) {
        auto* boss = first<Boss11>();
        // With the boss gone, a crate is left as it is.
        if (!boss) return;
        crate.remove();
        boss->raise_buttons();
    });
}

} // namespace sorvane
