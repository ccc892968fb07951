/*
 * Spikes and pools kill in a box smaller than their picture. A design row gives the sprites and
 * margins: `on_create` takes the margins off the placed area, and `draw` adds them back before
 * tiling it. `HurtArea` first picks its design by stage.
 */
#include "mechanics/traps/fixed_hazard.h"

#include "art/mechanics/hazards.h"
#include "mechanics/tiling.h"

namespace sorvane {
namespace {

// The margins trim the box, not the picture: `spikes_up` loses 5 at either side and 17 at the top.
constexpr FixedHazard::Design spike_designs[] = {
    {"spikes_up", spr_spikes_up, spr_spikes_up, {5, 17}, {5, 0}},
    {"spikes_down", spr_spikes_down, spr_spikes_down, {5, 0}, {5, 17}},
    {"spikes_left", spr_spikes_left, spr_spikes_left, {17, 5}, {0, 5}},
    {"spikes_right", spr_spikes_right, spr_spikes_right, {0, 5}, {17, 5}},
};
constexpr FixedHazard::Design sauce{"sauce_pool", spr_sauce_pool, spr_sauce_pool_depths, {2, 14}, {2, 0}};
constexpr FixedHazard::Design bilge{"bilge_pool", spr_bilge_pool, spr_bilge_pool_depths, {2, 14}, {2, 0}};
constexpr FixedHazard::Design slime{"hurt_area", spr_hurt_area, spr_hurt_area_depths, {2, 14}, {2, 0}};
constexpr FixedHazard::Design sea_slime{
    "hurt_area", spr_hurt_area_sea, spr_hurt_area_sea_depths, {2, 14}, {2, 0}};

constexpr int draining_level = 49;

} // namespace

void FixedHazard::on_create() {
    // The size is still that of the whole picture here. A `spikes_up` of 64 by 32 at (100, 200)
    // gets a box of 54 by 15 at (105, 217), so running this twice would shrink it twice.
    stretch_to(sprite_size() - design->top_left_margin - design->bottom_right_margin);
    place_at(position() + design->top_left_margin);
}

void FixedHazard::restyle(const Design& row) {
    // Only the address is kept, so a design row must outlive its hazards.
    design = &row;
    show(row.surface);
}

void FixedHazard::draw(Canvas& canvas) const {
    const Tiling tiles(design->surface,
                       sprite_size() + design->top_left_margin + design->bottom_right_margin);
    tiles.draw(canvas, position() - design->top_left_margin, image_frame(), design->surface, design->depths);
}

std::span<const FixedHazard::Design> Spikes::designs() {
    return spike_designs;
}

void DeadlyPool::on_create() {
    FixedHazard::on_create();
    depth = layer::terrain + 1;
}

SaucePool::SaucePool() : DeadlyPool(sauce) {}

BilgePool::BilgePool() : DeadlyPool(bilge) {}

HurtArea::HurtArea() : DeadlyPool(slime) {}

void HurtArea::on_create() {
    // The Sea and the Port have pools of their own, in the shape and the box of the Sewer's slime.
    if (game().stage_type == StageType::sea) restyle(sea_slime);
    if (game().stage_type == StageType::port) restyle(bilge);
    // This comes last because the box is cut with the margins of the design then in force.
    DeadlyPool::on_create();
}

void HurtArea::on_goal_reached() {
    if (level_number() == draining_level) remove();
}

} // namespace sorvane
