#pragma once

#include <cstdint>

#include "platform/world/world.h"
#include "sim/solver/distance_field.h"
#include "sim/solver/hints.h"

namespace sorvane::sim {

// Where the search would like the hero to go: through the hints in their order if there are any,
// otherwise round the star, keys and switches, nearest first; and last to the child.
class Itinerary {
public:
    // How far along it a world is.
    struct Standing {
        std::uint64_t done = 0; // one bit a stop
        int to_go = 0;          // a guess in tiles, which drops sharply with every stop
        int slope = 0;          // which way along x the next stop lies
    };

    Itinerary(const World& start, const Hints& hints, bool wants_star);
    Itinerary(const Itinerary&) = delete;
    Itinerary& operator=(const Itinerary&) = delete;

    Standing assess(const World& world, std::uint64_t done_before) const;

private:
    struct Stop {
        Hint hint;
        Ref<Instance> errand; // the thing to touch, where coming near is not enough
        DistanceField field;
    };

    void add_stop(const Hint& hint, Ref<Instance> errand = {});
    void follow_hints(const World& start, const Hints& hints);
    void run_errands(const World& start);
    static bool reached(const Stop& stop, const World& world);
    int tour_from(std::size_t first, std::uint64_t done) const;

    TravelCosts costs_;
    std::vector<Stop> stops_; // the last is the child, and is never done
    bool ordered_;
    bool wants_star_;
};

} // namespace sorvane::sim
