/*
 * Holds the keys of a move for a fixed count of frames on a world, and turns a list of moves into
 * input lines with the same keys.
 */
#include "sim/solver/move.h"

#include "platform/world/world.h"

namespace sorvane::sim {

InputFrame Move::held() const {
    InputFrame frame;
    frame.keys.set(Key::left, way < 0);
    frame.keys.set(Key::right, way > 0);
    frame.keys.set(Key::space, jump);
    return frame;
}

void play(World& world, Move move) {
    const InputFrame held = move.held();
    for (int frame = 0; frame < frames_per_move; ++frame) world.step(held);
}

Inputs to_inputs(const Moves& moves) {
    Inputs inputs;
    for (std::size_t at = 0; at < moves.size(); ++at) {
        // Equal neighbours share a line: three alike give one of 3 * frames_per_move frames.
        if (at > 0 && moves[at] == moves[at - 1])
            inputs.back().frames += frames_per_move;
        else
            inputs.push_back({frames_per_move, moves[at].held()});
    }
    return inputs;
}

} // namespace sorvane::sim
