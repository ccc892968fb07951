/*
 * Files arrivals by situation, with the shortest at the front, and draws the next one to explore
 * from three priority queues. rank() raises a situation's stamp and pushes fresh entries; the old
 * ones stay in the queues until choose() meets them and drops them by their outdated stamp. The
 * queues and index_of_ hold positions in situations_, so that vector only grows, and a forgotten
 * situation leaves an empty slot behind.
 */
#include "sim/solver/archive.h"

#include <algorithm>
#include <utility>

namespace sorvane::sim {
namespace {

constexpr std::size_t ways_kept = 4;
constexpr int tries_before_replacing = 2;
constexpr double mid_air_weight = 3; // most of what follows from mid-air is settled already

} // namespace

// Gathers the moves backwards and turns them round once at the end: trails AB then CD, with E
// since the camp, are read as E, D, C, B, A. The arrival must have a camp.
Moves Arrival::all_moves() const {
    Moves moves(since_camp.rbegin(), since_camp.rend());
    for (const Camp::Trail* trail = camp->trail.get(); trail; trail = trail->before.get()) {
        moves.insert(moves.end(), trail->moves.rbegin(), trail->moves.rend());
    }
    std::ranges::reverse(moves);
    return moves;
}

bool Archive::offer(const Arrival& arrival) {
    const auto [entry, is_new] = index_of_.try_emplace(arrival.situation, situations_.size());
    if (is_new) {
        situations_.push_back({.ways = {arrival}});
        rank(entry->second);
        if (!furthest_.camp || arrival.standing.to_go < furthest_.standing.to_go) furthest_ = arrival;
        return true;
    }

    Situation& known = situations_[entry->second];
    if (arrival.length >= known.ways.front().length) {
        keep_as_other_way(known, arrival);
        return false;
    }

    keep_as_other_way(known, std::exchange(known.ways.front(), arrival));
    // A quicker way makes the situation worth exploring again, so 9 tries count as 4 from here on.
    known.tries /= 2;
    rank(entry->second);
    return true;
}

bool Archive::would_take(const Arrival& arrival) const {
    const auto known = index_of_.find(arrival.situation);
    return known == index_of_.end() || arrival.length < situations_[known->second].ways.front().length;
}

void Archive::forget(std::uint64_t situation, int length) {
    const auto entry = index_of_.find(situation);
    if (entry == index_of_.end()) return;
    Situation& known = situations_[entry->second];
    std::erase_if(known.ways, [length](const Arrival& way) { return way.length == length; });
    ++known.stamp; // its places in the queues are stale now
    if (known.ways.empty()) {
        index_of_.erase(entry);
        return;
    }
    // The way at the front may be the one just erased, and the length tests in offer() and
    // would_take() read only the front.
    std::iter_swap(known.ways.begin(), std::ranges::min_element(known.ways, {}, &Arrival::length));
    rank(entry->second);
}

void Archive::keep_as_other_way(Situation& situation, const Arrival& arrival) {
    std::vector<Arrival>& ways = situation.ways;
    const auto same_moment =
        std::ranges::find(ways.begin() + 1, ways.end(), arrival.length, &Arrival::length);
    if (same_moment == ways.end() && ways.size() < ways_kept) return ways.push_back(arrival);

    // A way of the same length competes with its twin; otherwise the most tried gives way. Either
    // is spared until it has been tried twice, and the newcomer is dropped.
    const auto stalest = same_moment != ways.end()
                             ? same_moment
                             : std::ranges::max_element(ways.begin() + 1, ways.end(), {}, &Arrival::tries);
    if (stalest->tries >= tries_before_replacing) *stalest = arrival;
}

void Archive::rank(std::size_t index) {
    Situation& situation = situations_[index];
    const Arrival& quickest = situation.ways.front();
    // With 40 tiles to go, 50 moves made and a haste of 0.02, the promise is 41. After 2 tries a
    // settled arrival costs 41.5, 47 and 241 in the three queues; one in mid-air, with an effort
    // of 9, costs 43.25, 68 and 941.
    const double promise = quickest.standing.to_go + quickest.length * haste_;
    const double effort = quickest.settled ? situation.tries : (situation.tries + 1) * mid_air_weight;
    ++situation.stamp;
    for (std::size_t queue = 0; queue < queues_.size(); ++queue) {
        queues_[queue].push({promise + effort * tiles_per_try[queue], index, situation.stamp});
    }
}

Arrival Archive::choose(Random& chance) {
    // Some situation must still have ways, since the loop below does not stop at an empty queue.
    auto& queue = queues_[chance.integer(0, queues_.size() - 1)];
    while (queue.top().stamp != situations_[queue.top().situation].stamp) queue.pop();
    const std::size_t index = queue.top().situation;

    Situation& situation = situations_[index];
    ++situation.tries;
    // This outdates the entry just read and puts the situation back at a higher cost.
    rank(index);

    Arrival& way = chance.one_in(3) ? situation.ways.front()
                                    : *std::ranges::min_element(situation.ways, {}, &Arrival::tries);
    Arrival chosen = way;
    ++way.tries;
    chosen.tries = 0;
    return chosen;
}

void Archive::hurry() {
    haste_ = 0.6; // about his running pace
    for (std::size_t index = 0; index < situations_.size(); ++index) {
        if (situations_[index].ways.empty()) continue; // forgotten
        situations_[index].tries = 0;
        // The costs already queued were worked out with the old haste and tries.
        rank(index);
    }
}

std::vector<Vec2> Archive::positions() const {
    std::vector<Vec2> all;
    all.reserve(situations_.size());
    for (const Situation& situation : situations_) {
        if (!situation.ways.empty()) all.push_back(situation.ways.front().position);
    }
    return all;
}

} // namespace sorvane::sim
