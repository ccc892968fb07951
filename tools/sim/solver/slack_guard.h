#pragma once

#include <cstdint>
#include <optional>

#include "platform/world/world.h"
#include "sim/solver/move.h"

namespace sorvane::sim {

// Follows one try of the search and says how far its moves leave a person slack: whether each key change
// could come a few frames early or late with him still alive a while after. A change is judged on the moves
// that follow it, so it is judged for good only once the try has gone that far beyond it.
class SlackGuard {
public:
    // `needed` frames of window, or 0 to ask for none. `before_last` is the world as the move before the try
    // began, if it is known.
    SlackGuard(int needed, const World* before_last, Move last);

    // Before each move of the try, with the world that it starts from.
    void before(const World& world, Move move);

    // Whether the first `moves` moves of the try keep their slack, as far as what follows them shows. Only a
    // change that `settled` knows enough about is judged, unless the try is over.
    bool keeps_slack(std::size_t moves);
    // Whether every change among the first `moves` has been judged on all that it needs.
    bool settled(std::size_t moves) const;
    // What follows this many moves is not part of the plan: he dies of it.
    void cut_after(std::size_t moves) { known_ = std::min(known_, moves); }
    void end() { over_ = true; }

private:
    struct Change {
        std::size_t index; // of the first move with the new keys, in moves_
        World before;      // as the move before it began
        std::optional<bool> keeps{};
    };

    bool judge(const Change& change) const;
    std::size_t known_moves() const { return std::min(known_, moves_.size() - 1); } // of the try's own

    int needed_;
    Moves moves_; // the move before the try, then the try's own
    std::vector<Change> changes_;
    std::optional<World> previous_; // as the last move began
    std::size_t known_ = SIZE_MAX;
    bool over_ = false;
};

} // namespace sorvane::sim
