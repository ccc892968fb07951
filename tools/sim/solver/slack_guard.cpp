#include "sim/solver/slack_guard.h"

#include "sim/slack.h"

namespace sorvane::sim {
namespace {

// The search judges a change by a quick look: he must live a second after it comes at either end of a window
// as wide as needed, centred on it. A win is measured in full.
constexpr int horizon = 60; // frames

// How many moves after a change's own can bear on that: the latest it can come, and the time he must live.
constexpr std::size_t moves_judged_on = (horizon + frames_per_move - 1) / frames_per_move + 1;

} // namespace

SlackGuard::SlackGuard(int needed, const World* before_last, Move last) : needed_(needed), moves_{last} {
    if (needed_ > 0 && before_last) previous_ = *before_last;
}

void SlackGuard::before(const World& world, Move move) {
    if (needed_ == 0) return;
    // Without the move before it, a change can only be taken as it comes. That is the start of the search,
    // where he has not yet left the ground.
    if (move != moves_.back() && previous_) changes_.push_back({moves_.size(), std::move(*previous_)});
    previous_ = world;
    moves_.push_back(move);
}

bool SlackGuard::settled(std::size_t moves) const {
    if (over_ || needed_ == 0) return true;
    for (const Change& change : changes_) {
        if (change.index > moves) break;
        if (!change.keeps && change.index + moves_judged_on > known_moves()) return false;
    }
    return true;
}

bool SlackGuard::keeps_slack(std::size_t moves) {
    for (Change& change : changes_) {
        if (change.index > moves || change.index > known_moves()) break;
        if (!change.keeps && (over_ || change.index + moves_judged_on <= known_moves()))
            change.keeps = judge(change);
        if (change.keeps == false) return false;
    }
    return true;
}

// The window is measured on the moves from the one before the change to the last that is known.
bool SlackGuard::judge(const Change& change) const {
    const auto first = moves_.begin() + static_cast<std::ptrdiff_t>(change.index) - 1;
    const auto last = moves_.begin() + static_cast<std::ptrdiff_t>(known_moves()) + 1;
    const Inputs inputs = to_inputs(Moves(first, last));
    const int reach = needed_ / 2;
    return lives_through(change.before, 0, inputs, 1, -reach, horizon, Plan::beginning) &&
           lives_through(change.before, 0, inputs, 1, reach, horizon, Plan::beginning);
}

} // namespace sorvane::sim
