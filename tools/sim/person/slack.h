#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/world/world.h"
#include "sim/inputs.h"
#include "sim/person/limits.h"

namespace sorvane::sim {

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
    Vec2 place{};        // the hero's where its window is measured from: `needed` - 1 frames before it
    Window window{};
    std::string cause{}; // what kills him just outside the window
};

// The window of a change, and what ends it if it is narrower than was asked.
struct Measure {
    Window window{};
    std::string cause{};
};

// Windows once measured from one start, for plans that begin alike: the same lines before a change, and the
// same held from there for as long as its window depends on them, give the same window. The start must
// outlive the memo. Any thread may use it.
class WindowMemo {
public:
    explicit WindowMemo(const World& start) : start_(start) {}

    const World& start() const { return start_; }
    std::optional<Measure> find(std::uint64_t plan) const;
    void keep(std::uint64_t plan, const Measure& measure);

private:
    const World& start_;
    mutable std::mutex mutex_;
    std::unordered_map<std::uint64_t, Measure> measures_;
};

// Plays `inputs` from `start`, which must clear the room or at least keep him alive while they last, and
// measures the window of each line after the first, up to `needed` frames wide. Names those narrower than
// that, up to `most` of them.
std::vector<TightChange> tight_changes(const World& start, const Inputs& inputs, int needed,
                                       std::size_t most = SIZE_MAX);
// The same from the memo's start, measuring only what it does not know.
std::vector<TightChange> tight_changes(WindowMemo& memo, const Inputs& inputs, int needed,
                                       std::size_t most = SIZE_MAX);

// The window of the change that starts line `line` of `inputs`, up to `needed` wide. `before` is the world
// on frame `at`, and the change can come no earlier than that, nor before the line before it begins: for
// the whole window, `at` must be `needed` - 1 frames before the change, or earlier. Where the inputs are only
// the `beginning` of a plan, he need live only as long as they last; otherwise nothing is held after them.
enum class Plan { whole, beginning };
Measure measure_window(const World& before, long long at, const Inputs& inputs, std::size_t line, int needed,
                       Plan plan = Plan::whole);

// Where keys change off the pace that a person plays: every line but the last must be whole steps.
std::optional<std::string> off_the_pace(const Inputs& inputs);

std::string describe(const TightChange& change);

} // namespace sorvane::sim
