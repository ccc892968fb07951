#pragma once

#include <algorithm>

#include "sim/simulation.h"

namespace sorvane::sim {

// What a person at the keys can do. Every recording must ask no more, and the route finder plans within it.

// Keys change no faster than this, a pace that a person can play.
inline constexpr int frames_per_step = 6;

// A person is a few frames early or late: each key change must leave a window this wide in which it can come,
// and he still lives `slack_horizon` frames after it. The possum is for those who find that too hard.
inline constexpr int slack_frames = 7;
inline constexpr int possum_slack_frames = 5;
inline constexpr int widest_slack = std::max(slack_frames, possum_slack_frames);
inline constexpr int slack_horizon = 120;

constexpr int slack_needed(Mode mode) {
    return mode == Mode::possum ? possum_slack_frames : slack_frames;
}

} // namespace sorvane::sim
