#pragma once

#include <functional>

#include "platform/world/world.h"
#include "sim/solver/hints.h"
#include "sim/solver/move.h"

namespace sorvane::sim {

struct SearchProgress {
    double seconds = 0;
    long long frames = 0; // played so far, in all tries
    std::size_t situations = 0;
    Vec2 furthest{};
    int wins_too_tight = 0;     // ways to the child with a key change that leaves a person too little slack
    std::string tightest_win{}; // the latest such change
};

struct SearchOptions {
    Hints hints{};
    bool wants_star = true;    // if the room has one
    double time_limit = 60;    // seconds
    double improving_time = 0; // seconds spent on quicker ways, once one is found
    unsigned threads = 1;
    int slack = 0;              // frames of window that each key change must leave a person, or 0 for none
    bool leaps_in_view = false; // the view must show him and his landing as he takes off over a hazard
    std::uint64_t seed = 0;
    std::function<void(const SearchProgress&)> report{}; // every few seconds
};

struct SearchResult {
    bool found = false;
    Moves moves{}; // until he touches the child; or as far as he got
    SearchProgress progress{};
    std::vector<Vec2> visited{};
    std::vector<Vec2> deaths{};
};

enum class Fate { playing, lost, won };

// Reaching the child without a star that was wanted is a loss.
Fate fate_of(const World& world, bool needs_star);

// Looks for key presses that take the hero to the child. It only ever steps copies of the world.
SearchResult search(const World& start, const SearchOptions& options);

} // namespace sorvane::sim
