#include "sim/solver/move.h"

#include <algorithm>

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

std::string to_text(const Moves& moves, int frames) {
    std::string text;
    for (auto from = moves.begin(); from != moves.end() && frames > 0;) {
        const Move move = *from;
        const auto to = std::find_if(from, moves.end(), [&](Move other) { return other != move; });
        const int length = std::min(static_cast<int>(to - from) * frames_per_move, frames);
        text += std::to_string(length);
        if (move.way != 0) text += move.way < 0 ? " left" : " right";
        text += move.jump ? " space\n" : "\n";
        frames -= length;
        from = to;
    }
    return text;
}

} // namespace sorvane::sim
