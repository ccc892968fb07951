#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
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

// Windows once measured, for plans that share them: the same world before a change, and the same keys held
// from there for as long as its window depends on them, give the same window. Any thread may use it.
class WindowMemo {
public:
    std::optional<Window> find(std::uint64_t situation) const;
    void keep(std::uint64_t situation, Window window);

private:
    mutable std::mutex mutex_;
    std::unordered_map<std::uint64_t, Window> windows_;
};

// Plays `inputs` from `start`, which must clear the room or at least keep him alive while they last, and
// measures the window of each line after the first, up to `needed` frames wide. Names those narrower than
// that, up to `most` of them. What `memo` knows is not measured again, and those changes have no cause.
std::vector<TightChange> tight_changes(const World& start, const Inputs& inputs, int needed,
                                       std::size_t most = SIZE_MAX, WindowMemo* memo = nullptr);

// The window of the change that starts line `line` of `inputs`, up to `needed` wide, and what ends it if it
// is narrower. `before` is the world on frame `at`, which must be no later than `needed` - 1 frames before
// the change, and may be earlier. Where the inputs are only the `beginning` of a plan, he need live only as
// long as they last; otherwise nothing is held after them.
struct Measure {
    Window window{};
    std::string cause{};
};
enum class Plan { whole, beginning };
Measure measure_window(const World& before, long long at, const Inputs& inputs, std::size_t line, int needed,
                       Plan plan = Plan::whole);

// Where keys change off the pace that a person plays: every line but the last must be whole steps.
std::optional<std::string> off_the_pace(const Inputs& inputs, int step);

std::string describe(const TightChange& change);

} // namespace sorvane::sim
