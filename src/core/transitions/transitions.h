#pragma once

#include <bitset>

#include "core/actor.h"
#include "core/transitions/block_grid.h"
#include "core/transitions/wipe.h"

namespace sorvane {

// Covers and reveals the screen. It never changes the room: its caller does, after a wait of its own.
class Transitions final : public Actor {
public:
    static constexpr std::string_view name = "transitions";

    // A reveal spreads from the hero, if there is one. A cover stays until the room ends.
    void reveal_with_blocks();
    void reveal_with_spinning_blocks();
    void cover_with_blocks();
    void cover_with_blocks_inward();
    void cover_with_spinning_blocks();

    // Each runs once in a room, and is gone after 48 frames.
    void wipe_in_from_right() { wipe(Wipe::Way::in_from_right); }
    void wipe_in_from_left() { wipe(Wipe::Way::in_from_left); }
    void wipe_out_from_right() { wipe(Wipe::Way::out_from_right); }
    void wipe_out_from_left() { wipe(Wipe::Way::out_from_left); }

private:
    void reveal(BlockGrid::Blocks blocks);
    void cover(BlockGrid::Ripple ripple, BlockGrid::Blocks blocks);
    void wipe(Wipe::Way way);

    std::bitset<4> wipes_run; // by way
    Ref<Wipe> current_wipe;
};

} // namespace sorvane
