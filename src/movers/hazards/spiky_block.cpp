/*
 * A solid block on a route, and the separate hazard that forms its spikes. The block creates its
 * spikes when it is created and puts them back around itself at the end of each step, since they
 * have no movement of their own. Names, sprites and path rules come from one table, looked up by
 * shape.
 */
#include "movers/hazards/spiky_block.h"

#include "art/movers/spiky_blocks.h"

namespace sorvane {
namespace {

struct Row {
    std::string_view name;
    const Sprite& body;
    std::string_view spikes_name;
    const Sprite& spikes;
    const PathRules& rules;
};

const Row& row_of(BlockShape shape) {
    // Indexed by the value of `BlockShape`, so the rows must stay in the order of its enumerators:
    // tall, medium, wide.
    static constexpr Row rows[] = {
        {"tall_spiky_block", spr_tall_spiky_block, "tall_block_spikes", spr_tall_block_spikes,
         path_rules::long_block},
        {"medium_spiky_block", spr_medium_spiky_block, "medium_block_spikes", spr_medium_block_spikes,
         path_rules::medium_block},
        {"wide_spiky_block", spr_wide_spiky_block, "wide_block_spikes", spr_wide_block_spikes,
         path_rules::long_block},
    };
    return rows[static_cast<std::size_t>(shape)];
}

constexpr double gentle_hard_factor = 0.9;

} // namespace

BlockSpikes::BlockSpikes(BlockShape block_shape)
    : Hazard(row_of(block_shape).spikes), name(row_of(block_shape).spikes_name), shape(block_shape) {}

void BlockSpikes::on_create() {
    if (shape == BlockShape::wide && in_room("Level49")) show(spr_wide_block_spikes_top);
}

SpikyBlock::SpikyBlock(BlockShape block_shape)
    : StartableOnPath(row_of(block_shape).body, row_of(block_shape).rules), name(row_of(block_shape).name),
      shape(block_shape) {}

void SpikyBlock::on_create() {
    // Done before the path is set up below, so that the setup already finds the changed factor.
    if (shape != BlockShape::medium && (in_room("Level17") || in_room("Level27")))
        path.rules.hard_factor = gentle_hard_factor;
    OnPath::on_create();
    spikes = create<BlockSpikes>(position(), depth, shape);
    carry_spikes();
}

void SpikyBlock::end_step() {
    carry_spikes();
}

// Nothing starts a medium block that waits.
void SpikyBlock::start_path() {
    if (shape != BlockShape::medium) path.start_path();
}

void SpikyBlock::carry_spikes() {
    // The two are matched by their centres, as their sprites may differ in size: a rim 8 px wider
    // than its block sticks out 4 px on each side. If the spikes are gone, nothing happens.
    if (BlockSpikes* rim = get(spikes)) rim->place_at(centre() - rim->sprite_size() / 2);
}

} // namespace sorvane
