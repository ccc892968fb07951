#pragma once

#include <optional>

#include "sim/solver/move.h"

namespace sorvane::sim {

// Takes the dawdling and the needless presses out of winning moves, for at most that many seconds, but none
// that makes him leap over a hazard out of sight where `leaps_in_view` is asked. Where a key change of the
// trimmed moves leaves less than `slack` frames of window, the moves come back untrimmed.
Moves trim(const World& start, Moves moves, bool needs_star, int slack, double time_limit,
           bool leaps_in_view = false);

struct Recording {
    Inputs inputs;
    int frames_to_goal = 0;
};

// Winning moves and then the child's talk, up to the frame that enters the next room. None if that never
// comes.
std::optional<Recording> finish(const World& start, Moves moves);

} // namespace sorvane::sim
