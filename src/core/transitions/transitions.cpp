/*
 * Starts covers and reveals by creating the actors that draw them: a BlockGrid for blocks, a Wipe
 * for a sliding panel. The block calls differ in style and centre and may be repeated, while each
 * way of wiping runs once, by its bit in wipes_run.
 */
#include "core/transitions/transitions.h"

#include "baked/sounds.h"
#include "core/hero/tovrik.h"

namespace sorvane {
namespace {

using Blocks = BlockGrid::Blocks;
using Change = BlockGrid::Change;
using Ripple = BlockGrid::Ripple;

constexpr int cover_depth = -7;

} // namespace

void Transitions::reveal_with_blocks() {
    reveal(Blocks::plain);
}

void Transitions::reveal_with_spinning_blocks() {
    reveal(Blocks::spinning);
}

void Transitions::cover_with_blocks() {
    cover(Ripple::outward, Blocks::plain);
}

void Transitions::cover_with_blocks_inward() {
    cover(Ripple::inward, Blocks::plain);
}

void Transitions::cover_with_spinning_blocks() {
    cover(Ripple::inward, Blocks::spinning);
}

void Transitions::reveal(Blocks blocks) {
    // The grid takes a point in the view, not in the room: a hero at x 500 with the view's corner
    // at 300 gives 200.
    const Vec2 around = hero() ? hero()->position() - view_corner() : view_size() / 2;
    create<BlockGrid>(view_corner(), cover_depth, BlockGrid::Style{Change::reveal, Ripple::outward, blocks},
                      around);
    if (!in_room("Title")) play(snd_transition_in);
}

void Transitions::cover(Ripple ripple, Blocks blocks) {
    create<BlockGrid>(view_corner(), cover_depth, BlockGrid::Style{Change::cover, ripple, blocks},
                      view_size() / 2);
    play(snd_transition_out);
}

void Transitions::wipe(Wipe::Way way) {
    // auto holds a bitset proxy here, not a bool, so the assignment below sets the bit itself.
    auto has_run = wipes_run[static_cast<std::size_t>(way)];
    if (has_run) return;
    has_run = true;
    discard(current_wipe);
    current_wipe = create<Wipe>({}, cover_depth, way);
}

} // namespace sorvane
