/*
 * Keeps a floating crate near a resting height, which is the soup's surface less the freeboard, or
 * its starting height where there is no soup, plus the bob of an unseen companion actor. While the
 * water moves the crate takes that height at once, and otherwise it drifts there a pixel a step
 * unless the hero stands on it.
 */
#include "mechanics/crates/float_crate.h"

#include "art/mechanics/crates.h"
#include "core/hero/tovrik.h"
#include "mechanics/roles.h"

namespace sorvane {
namespace {

constexpr double freeboard = 14; // of its top, above the soup
constexpr double standing_reach = 6;

} // namespace

FloatCrate::FloatCrate() : Platform(spr_float_crate) {}

void FloatCrate::tunables(Tunables& list) {
    for (const char* of_real_crates :
         {"has_spring", "non_stick", "can_make_noise", "stay_above_start_y", "floater", "boss14_barrel"})
        list.ignore<bool>(of_real_crates);
}

void FloatCrate::on_create() {
    start_y = y;
    offset = create<FloatCrateOffset>({}, depth);
}

void FloatCrate::step() {
    const double target = target_y();
    if (water_moving) {
        y = target;
    } else if (!meets_at<Tovrik>({x, y - standing_reach})) {
        if (y > target) y -= 1;
        // Under one pixel away the two lines cancel: from 100.4 with a target of 100, y goes to
        // 99.4 and back to 100.4.
        if (y < target) y += 1;
    }
}

double FloatCrate::target_y() const {
    const auto* soup = first<Soup>();
    const FloatCrateOffset* bob = get(offset);
    return (soup ? soup->surface_y() - freeboard : start_y) + (bob ? bob->y : 0);
}

} // namespace sorvane
