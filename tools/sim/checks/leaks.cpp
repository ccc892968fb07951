/*
 * Looks for openings through which the hero could leave the room at the left, right or bottom. A
 * flood fill from the tile above the hero collects the tiles he could reach by flying, and each
 * reached tile on an edge is then followed outward. If neither solid tile, wall nor hazard turns
 * up within `reach_outside` tiles, the opening is a fault. Flying is more than he can do, so an
 * opening may be reported that he could not get to by jumping.
 */
#include <set>

#include "core/hero/tovrik.h"
#include "core/roles/solidity.h"
#include "platform/world/room.h"
#include "sim/checks/level_check.h"

namespace sorvane::sim {
namespace {

struct Tile {
    int column;
    int row;

    Tile operator+(Tile other) const { return {column + other.column, row + other.row}; }
    // Orders by column, then row. `std::set` needs this order, and it makes the tiles of one
    // column neighbours in the set.
    auto operator<=>(const Tile&) const = default;
};

struct Edge {
    Tile outward;
    Tile along;
    std::string_view name;
};

// The sky may stay open.
constexpr Edge edges[] = {{{-1, 0}, {0, 1}, "left"}, {{1, 0}, {0, 1}, "right"}, {{0, 1}, {1, 0}, "bottom"}};
constexpr int reach_outside = 8; // tiles beyond the edge within which a wall or a hazard still counts

Box middle_of(Tile tile) {
    // Leaves a margin of 6 pixels on each side, so that an object which merely grazes a tile does
    // not close it.
    constexpr int inset = 6;
    const int left = tile.column * tile_size;
    const int top = tile.row * tile_size;
    return {left + inset, top + inset, left + tile_size - 1 - inset, top + tile_size - 1 - inset};
}

bool inside(const TileMap& tiles, Tile tile) {
    return tile.column >= 0 && tile.column < tiles.columns() && tile.row >= 0 && tile.row < tiles.rows();
}

// Within the room a wall object may well open or crumble, so there it does not count.
bool stops_hero(const World& world, Tile tile) {
    const auto lasting = [&](const Wall&) { return !inside(world.tiles(), tile); };
    const auto deadly = [](const Hazard& hazard) { return !hazard.spares_hero(); };
    return world.tiles().solid_tile(tile.column, tile.row) ||
           world.overlapping<Wall>(middle_of(tile), nullptr, lasting) ||
           world.overlapping<Hazard>(middle_of(tile), nullptr, deadly);
}

// All that he could reach if he could fly.
std::set<Tile> open_tiles(const World& world, Tile start) {
    std::set<Tile> reached;
    // Tiles may wait here more than once, and the `contains` test drops the repeats. The bounds
    // test comes first and keeps the fill inside the room. If the start itself is blocked, the set
    // stays empty and no leak is found.
    for (std::vector<Tile> waiting{start}; !waiting.empty();) {
        const Tile tile = waiting.back();
        waiting.pop_back();
        if (!inside(world.tiles(), tile) || reached.contains(tile) || stops_hero(world, tile)) continue;
        reached.insert(tile);
        for (const Tile step : {Tile{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) waiting.push_back(tile + step);
    }
    return reached;
}

bool leads_out(const World& world, Tile tile, const Edge& edge) {
    // Only a tile on this very edge can lead out; from any other, the next tile outward is still
    // in the room.
    if (inside(world.tiles(), tile + edge.outward)) return false;
    for (int step = 0; step < reach_outside; ++step) {
        tile = tile + edge.outward;
        if (stops_hero(world, tile)) return false;
    }
    return true;
}

} // namespace

Faults leak_faults(const World& world) {
    const Tovrik* hero = world.first<Tovrik>();
    if (!hero) return {};
    // A hero whose position lies in tile 5,9 starts the search from 5,8.
    const Tile above_start{round_down(hero->x / tile_size), round_down(hero->y / tile_size) - 1};
    const std::set<Tile> open = open_tiles(world, above_start);

    Faults faults;
    for (const Edge& edge : edges) {
        const auto leaks = [&](Tile tile) { return open.contains(tile) && leads_out(world, tile, edge); };
        for (const Tile tile : open) {
            // Only the last tile of a run is reported. If rows 3, 4 and 5 leak on the left, 3 and
            // 4 are skipped because the next row leaks too, and 5 gives the line.
            if (!leaks(tile) || leaks(tile + edge.along)) continue; // one line for each opening
            // Back to pixels, because `place_in` divides by the tile size itself.
            faults.push_back(place_in(world.room(), Vec2{1.0 * tile.column, 1.0 * tile.row} * tile_size) +
                             "the way out at the " + std::string(edge.name) + " meets no wall or hazard");
        }
    }
    return faults;
}

} // namespace sorvane::sim
