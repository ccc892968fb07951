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
    for (const Move move : moves) inputs.push_back({frames_per_move, move.held()});
    return inputs;
}

} // namespace sorvane::sim
