#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/world/world.h"
#include "sim/inputs.h"
#include "sim/simulation.h"

namespace sorvane::sim {

// A person is a few frames early or late. Each key change of a recording must leave this many frames in which
// it can come, and he still lives this long after it.
int slack_needed(Mode mode);
inline constexpr int slack_horizon = 120; // frames

// The shifts, in frames, by which a key change and all that follows it can come earlier (negative) or later
// while he lives on. It always holds 0.
struct Window {
    int earliest = 0;
    int latest = 0;

    int width() const { return latest - earliest + 1; }
};

// A key change that leaves too little slack.
struct TightChange {
    long long frame = 0; // the first frame of the new keys, counted from 0
    Vec2 place{};        // the hero's, as the keys change
    Window window{};
    std::string cause{}; // what kills him just outside the window
};

// Plays `inputs` from `start`, which must clear the room or at least keep him alive while they last, and
// measures the window of each line after the first, up to `needed` frames wide. Names those narrower than
// that.
std::vector<TightChange> tight_changes(const World& start, const Inputs& inputs, int needed);

// The window of the change that starts line `line` of `inputs`, up to `needed` wide, and what ends it if it
// is narrower. `before` is the world on frame `at`, which must be no later than `needed` - 1 frames before
// the change, and may be earlier.
struct Measure {
    Window window{};
    std::string cause{};
};
Measure measure_window(const World& before, long long at, const Inputs& inputs, std::size_t line, int needed);

// Where keys change off the pace that a person plays: every line but the last must be whole steps.
std::optional<std::string> off_the_pace(const Inputs& inputs, int step);

std::string describe(const TightChange& change);

} // namespace sorvane::sim
