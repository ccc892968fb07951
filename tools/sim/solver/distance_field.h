#pragma once

#include <vector>

#include "platform/geometry.h"

namespace sorvane {
class World;
}

namespace sorvane::sim {

// A rough price for passing through each tile of a room. It knows nothing of gravity, only that
// open air, locked ways and hazards are worth going round.
class TravelCosts {
public:
    static constexpr int impassable = 0;

    explicit TravelCosts(const World& world);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int at(int tile) const { return costs_[tile]; }
    // The nearest tile of the room.
    int tile_of(Vec2 position) const;

private:
    template <class Change>
    void over(const Box& area, Change change);

    int columns_;
    int rows_;
    std::vector<int> costs_;
};

// How far every tile is from one place, by those prices.
class DistanceField {
public:
    DistanceField(const TravelCosts& costs, Vec2 target);

    int from(Vec2 position) const { return distances_[costs_->tile_of(position)]; }
    // Which way along x is nearer: -1, 1, or 0 if neither is.
    int slope_at(Vec2 position) const;

private:
    const TravelCosts* costs_;
    std::vector<int> distances_;
};

} // namespace sorvane::sim
