#pragma once

#include <memory>
#include <queue>
#include <unordered_map>

#include "platform/world/world.h"
#include "sim/person/sightlines.h"
#include "sim/solver/itinerary.h"
#include "sim/solver/move.h"

namespace sorvane::sim {

// A world that some moves led to, and the way back to the start.
struct Camp {
    struct Trail {
        std::shared_ptr<const Trail> before;
        Moves moves;
    };

    World world;
    std::shared_ptr<const Trail> trail; // trail->moves led here from `previous`
    std::shared_ptr<const Camp> previous;
};

// One way into a situation: a camp and a few moves on from it, which is far smaller than a world of its own.
struct Arrival {
    std::shared_ptr<const Camp> camp;
    Moves since_camp{};
    Move last{};
    int length = 0; // moves from the start

    std::uint64_t situation = 0; // the hero's tile and state, and the room's lasting changes
    Itinerary::Standing standing{};
    Vec2 position{};
    bool settled = false; // he is not in mid-air
    LeapWatch leaps{};    // where a person would have seen the leap in hand end, as he took off
    int tries = 0;

    Moves all_moves() const;
};

// Keeps the best few ways found into each coarse situation, and says where to explore from next.
class Archive {
public:
    // Whether this is a new situation, or a quicker way into a known one.
    bool offer(const Arrival& arrival);
    bool would_take(const Arrival& arrival) const;
    // Drops the ways into a situation that took that many moves: they lead on from a plan that failed.
    void forget(std::uint64_t situation, int length);
    Arrival choose(Random& chance);
    // A way has been found: from now on, go over everything afresh for a quicker one.
    void hurry();

    const Arrival& furthest() const { return furthest_; }
    std::size_t size() const { return index_of_.size(); }
    std::vector<Vec2> positions() const;

private:
    struct Situation {
        // The quickest comes first. The others come at other moments, since most dangers move.
        std::vector<Arrival> ways;
        int tries = 0;
        int stamp = 0; // changes whenever its place in the queues does
    };

    struct Rank {
        double cost;
        std::size_t situation;
        int stamp;

        bool operator<(const Rank& other) const { return cost > other.cost; }
    };

    // Each queue weighs nearness to the end against how often a situation has been tried. The first pushes
    // ahead; the last goes back over everything, which is what gets the search out of blind alleys.
    static constexpr std::array<double, 3> tiles_per_try{0.25, 3, 100};

    void rank(std::size_t index);
    static void keep_as_other_way(Situation& situation, const Arrival& arrival);

    // How many tiles of way one move of time is worth. A little favours what can still outrun a chase.
    double haste_ = 0.02;
    std::vector<Situation> situations_;
    std::unordered_map<std::uint64_t, std::size_t> index_of_;
    std::array<std::priority_queue<Rank>, tiles_per_try.size()> queues_;
    Arrival furthest_;
};

} // namespace sorvane::sim
