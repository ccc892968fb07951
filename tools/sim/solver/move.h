#pragma once

#include <cstdint>
#include <vector>

#include "sim/inputs.h"
#include "sim/person/limits.h"

namespace sorvane {
class World;
}

namespace sorvane::sim {

// A move is one step of a person's pace.
inline constexpr int frames_per_move = frames_per_step;

// The keys held for one such stretch.
struct Move {
    std::int8_t way = 0; // -1 left, 1 right
    bool jump = false;

    InputFrame held() const;
    friend bool operator==(Move, Move) = default;
};

using Moves = std::vector<Move>;

void play(World& world, Move move);

// One line for each run of equal moves, as a person holds the keys.
Inputs to_inputs(const Moves& moves);

} // namespace sorvane::sim
