#pragma once

#include "core/roles/solidity.h"
#include "movers/path/on_path.h"

namespace sorvane {

enum class BlockShape : std::uint8_t { tall, medium, wide };

// The deadly rim of a spiky block.
class BlockSpikes final : public Hazard {
public:
    explicit BlockSpikes(BlockShape block_shape);

    void on_create() override;

    std::string_view name;

private:
    BlockShape shape;
};

// A solid block that carries a rim of spikes along its route.
class SpikyBlock final : public StartableOnPath<Wall> {
public:
    explicit SpikyBlock(BlockShape block_shape);

    void on_create() override;
    void end_step() override;

    void start_path() override;
    bool starts_with_every_trigger() const override { return shape == BlockShape::wide; }

    std::string_view name;

private:
    void carry_spikes();

    BlockShape shape;
    Ref<BlockSpikes> spikes;
};

} // namespace sorvane
