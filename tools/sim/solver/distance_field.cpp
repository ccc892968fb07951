/*
 * Prices the tiles of a room, then spreads the cheapest total outwards from a target by Dijkstra's
 * algorithm, over the four neighbours of a tile. A distance counts the price of the tile asked
 * about, but not that of the target. DistanceField keeps a pointer to its TravelCosts, which must
 * outlive it at the same address.
 */
#include "sim/solver/distance_field.h"

#include <algorithm>
#include <queue>

#include "core/roles/solidity.h"

namespace sorvane::sim {
namespace {

constexpr int near_footing = 1;
constexpr int open_air = 2;
constexpr int through_hazard = 6;
constexpr int through_wall = 30;
constexpr int out_of_terrain = 200; // so that a target just inside it still has a field
constexpr int jump_reach = 3;       // tiles
constexpr int unreached = 1'000'000;

} // namespace

template <class Change>
void TravelCosts::over(const Box& area, Change change) {
    for (int row = std::max(area.top / tile_size, 0); row <= std::min(area.bottom / tile_size, rows_ - 1);
         ++row) {
        const int last = std::min(area.right / tile_size, columns_ - 1);
        for (int column = std::max(area.left / tile_size, 0); column <= last; ++column) {
            int& cost = costs_[row * columns_ + column];
            // Terrain stays terrain, whatever lies over it.
            if (cost != impassable) cost = change(cost);
        }
    }
}

TravelCosts::TravelCosts(const World& world)
    : columns_(world.tiles().columns()), rows_(world.tiles().rows()) {
    const TileMap& tiles = world.tiles();
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) {
            bool footing = false;
            // With a floor in row 10, rows 7 to 9 count as near footing and row 6 as open air.
            for (int below = 1; below <= jump_reach; ++below)
                footing |= tiles.solid_tile(column, row + below);
            costs_.push_back(tiles.solid_tile(column, row) ? impassable : footing ? near_footing : open_air);
        }
    }
    // Later loops overwrite earlier ones, so open tiles under a hazard above a platform cost 6,
    // and a wall across them makes that 30.
    for (const Platform& platform : world.all<Platform>()) {
        Box above = platform.box();
        above.top -= jump_reach * tile_size;
        over(above, [](int) { return near_footing; });
    }
    for (const Hazard& hazard : world.all<Hazard>()) over(hazard.box(), [](int) { return through_hazard; });
    for (const Wall& wall : world.all<Wall>()) over(wall.box(), [](int) { return through_wall; });
}

int TravelCosts::tile_of(Vec2 position) const {
    return std::clamp(round_down(position.y / tile_size), 0, rows_ - 1) * columns_ +
           std::clamp(round_down(position.x / tile_size), 0, columns_ - 1);
}

DistanceField::DistanceField(const TravelCosts& costs, Vec2 target)
    : costs_(&costs), distances_(static_cast<std::size_t>(costs.columns()) * costs.rows(), unreached) {
    using Entry = std::pair<int, int>; // distance, tile
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
    const auto reach = [&](int tile, int distance) {
        if (distance >= distances_[tile]) return;
        distances_[tile] = distance;
        frontier.emplace(distance, tile);
    };

    reach(costs.tile_of(target), 0);
    while (!frontier.empty()) {
        const auto [distance, tile] = frontier.top();
        frontier.pop();
        // A tile is queued again whenever a shorter way to it turns up, and its older entries are
        // skipped here.
        if (distance > distances_[tile]) continue;

        const int column = tile % costs.columns();
        const int row = tile / costs.columns();
        for (const auto& [across, down] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            // Without this, the last tile of a row would have the first of the next row as its
            // neighbour.
            if (column + across < 0 || column + across >= costs.columns()) continue;
            if (row + down < 0 || row + down >= costs.rows()) continue;
            const int next = tile + down * costs.columns() + across;
            // The mark for terrain is 0, which as a price would make it free to cross. Two tiles
            // of it cost 400 instead.
            reach(next,
                  distance + (costs.at(next) == TravelCosts::impassable ? out_of_terrain : costs.at(next)));
        }
    }
}

int DistanceField::slope_at(Vec2 position) const {
    const int here = from(position);
    const int left = from(position - Vec2{tile_size, 0});
    const int right = from(position + Vec2{tile_size, 0});
    // At the edge of the room the outer neighbour is clamped to the same tile, so it is not
    // nearer. With 7 on both sides of an 8 the answer is 1, to the right.
    if (std::min(left, right) >= here) return 0;
    return left < right ? -1 : 1;
}

} // namespace sorvane::sim
