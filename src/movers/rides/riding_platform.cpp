/*
 * Builds three platforms from one table row each and lets the hero start them. The row also picks
 * how: by feeling for him just above in `step`, or by his landing. Contact can start any of them
 * too, through `Ride`.
 */
#include "movers/rides/riding_platform.h"

#include "art/movers/rides.h"

namespace sorvane {
namespace {

struct Row {
    std::string_view name;
    const Sprite& sprite;
    bool feels_for_hero;
};

const Row& row_of(RidingPlatform::Model model) {
    // Indexed by `Model`, so the rows must keep the enum's order.
    static constexpr Row rows[] = {
        {"raft", spr_raft, false},
        {"lr_platform", spr_lr_platform, false},
        {"ud_platform", spr_ud_platform, true},
    };
    return rows[static_cast<std::size_t>(model)];
}

} // namespace

RidingPlatform::RidingPlatform(Model model)
    : Ride(row_of(model).sprite), name(row_of(model).name), feels_for_hero(row_of(model).feels_for_hero) {}

void RidingPlatform::on_create() {
    OnPath::on_create();
    set_path = path.set_path;
}

void RidingPlatform::step() {
    if (feels_for_hero) start_if_stood_on();
    Ride::step();
    // Read after `Ride::step`, which has just updated the tracker; before it, the speed would be a
    // frame old.
    tracker_x_speed = speed_tracker.hspeed();
}

void RidingPlatform::on_hero_landing() {
    if (!feels_for_hero) path.start_path();
}

} // namespace sorvane
