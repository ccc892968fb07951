#include "sim/person/slack_guard.h"

#include <algorithm>

namespace sorvane::sim {

void SlackGuard::before(const World& world, Move move) {
    if (needed_ == 0) return;
    // The first move follows nothing that the search chose, so it is not judged as a change.
    if (!moves_.empty() && move != moves_.back()) {
        // Measured from as early as its earliest shift can come, but within the line before it.
        const std::size_t oldest = moves_.size() - recent_.size();
        const std::size_t from = std::max(line_begun_, oldest);
        World& kept = recent_[from - oldest];
        const bool dropped_next = from == oldest && recent_.size() == moves_before;
        changes_.push_back({moves_.size(), from, dropped_next ? std::move(kept) : kept});
        line_begun_ = moves_.size();
    }
    recent_.push_back(world);
    if (recent_.size() > moves_before) recent_.pop_front();
    moves_.push_back(move);
}

void SlackGuard::begin_try() {
    begun_ = moves_.size();
    // What lies wholly on the way was judged there, on the same moves.
    std::erase_if(changes_,
                  [this](const Change& change) { return change.index + moves_judged_on <= begun_; });
}

bool SlackGuard::settled(std::size_t moves) const {
    return std::ranges::all_of(changes_, [&](const Change& change) {
        return change.index >= begun_ + moves || change.keeps || judged_on_enough(change);
    });
}

bool SlackGuard::keeps_slack(std::size_t moves) {
    for (Change& change : changes_) {
        if (change.index >= begun_ + moves || change.index >= known_moves()) break;
        if (!change.keeps && judged_on_enough(change)) change.keeps = judge(change);
        if (change.keeps == false) return false;
    }
    return true;
}

// The window is measured on the moves from where it can begin to the last that is known.
bool SlackGuard::judge(const Change& change) const {
    const auto first = moves_.begin() + static_cast<std::ptrdiff_t>(change.from);
    const auto last = moves_.begin() + static_cast<std::ptrdiff_t>(known_moves());
    const Inputs inputs = to_inputs(Moves(first, last));
    return measure_window(change.before, 0, inputs, 1, needed_, Plan::beginning).window.width() >= needed_;
}

} // namespace sorvane::sim
