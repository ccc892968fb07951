#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "platform/world/world.h"
#include "sim/person/slack.h"
#include "sim/solver/move.h"

namespace sorvane::sim {

// Follows one try of the search and says how far its moves leave a person slack: whether each key change
// could come a few frames early or late with him still alive a while after. A change is judged on the moves
// that follow it, so it is judged for good only once the try has gone that far beyond it. The changes on the
// way to the try that its moves follow closely enough are judged again on them.
class SlackGuard {
public:
    // How many moves, from a change's own, bear on its window: the latest it can come, and the time he must
    // live.
    static constexpr std::size_t moves_judged_on =
        (widest_slack - 1 + slack_horizon + frames_per_move - 1) / frames_per_move;
    // How many moves before a change its earliest shift can come.
    static constexpr std::size_t moves_before = (widest_slack - 1 + frames_per_move - 1) / frames_per_move;
    // How far back along the way to the try a change can still be judged on the try's moves.
    static constexpr std::size_t reach_back = moves_judged_on + moves_before;

    // `needed` frames of window, at most `widest_slack`, or 0 to ask for none.
    explicit SlackGuard(int needed) : needed_(needed) {}

    // Before each move, with the world that it starts from: the last few of the way to the try, then its own.
    void before(const World& world, Move move);
    // The try's own moves come next.
    void begin_try();

    // Whether the first `moves` moves of the try keep their slack, as far as what follows them shows. Only a
    // change that `settled` knows enough about is judged, unless the try is over.
    bool keeps_slack(std::size_t moves);
    // Whether every change among the first `moves` has been judged on all that it needs.
    bool settled(std::size_t moves) const;
    // What follows this many moves of the try is not part of the plan: he dies of it.
    void cut_after(std::size_t moves) { known_ = std::min(known_, moves); }
    // The try has won: what follows its last move is the child's talk, which asks nothing.
    void end() { over_ = true; }

private:
    struct Change {
        std::size_t index; // of the first move with the new keys, in moves_
        std::size_t from;  // the move that its window is measured from
        World before;      // as that move began
        std::optional<bool> keeps{};
    };

    bool judge(const Change& change) const;
    std::size_t known_moves() const { return std::min(moves_.size(), begun_ + known_); }
    bool judged_on_enough(const Change& change) const {
        return over_ || change.index + moves_judged_on <= known_moves();
    }

    int needed_;
    Moves moves_;
    std::size_t begun_ = 0; // moves before the try's own
    std::vector<Change> changes_;
    std::size_t line_begun_ = 0; // the first of the moves equal to the last
    std::deque<World> recent_{}; // as each of the last `moves_before` moves began
    std::size_t known_ = SIZE_MAX;
    bool over_ = false;
};

} // namespace sorvane::sim
