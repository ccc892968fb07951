/*
 * Stores terrain as one byte per cell, row after row. The point and box probes turn room
 * coordinates into cells and ask solid_tile. Its range check comes before the lookup, so a probe
 * may lie outside the map.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "platform/geometry.h"
#include "platform/numbers.h"

namespace sorvane {

inline constexpr int tile_size = 32;

// A room's terrain. Everything outside the map is empty.
class TileMap {
public:
    TileMap() = default;
    // index(0, rows) gives the cell count and reads columns_, which must therefore stay declared
    // before cells_.
    TileMap(int columns, int rows) : columns_(columns), rows_(rows), cells_(index(0, rows)) {}

    int columns() const { return columns_; }
    int rows() const { return rows_; }

    void set(int column, int row, bool solid) { cells_.at(index(column, row)) = solid ? 1 : 0; }

    bool solid_tile(int column, int row) const {
        return column >= 0 && column < columns_ && row >= 0 && row < rows_ && cells_[index(column, row)] != 0;
    }

    // The tile probe: whether the terrain covers this point.
    bool solid(double x, double y) const {
        return solid_tile(round_down(x / tile_size), round_down(y / tile_size));
    }

    // Whether the terrain covers any pixel of the area.
    bool solid_in(const Box& area) const {
        if (area.empty()) return false;
        // Both edges count as covered: left 0 to right 31 tests column 0 alone, and right 32 adds
        // column 1.
        for (int row = cell_of(area.top); row <= cell_of(area.bottom); ++row) {
            for (int column = cell_of(area.left); column <= cell_of(area.right); ++column) {
                if (solid_tile(column, row)) return true;
            }
        }
        return false;
    }

private:
    // Integer division would put pixel -1 in cell 0, as -1 / 32 is 0; the 1.0 keeps the fraction
    // for round_down.
    static int cell_of(int pixel) { return round_down(1.0 * pixel / tile_size); }

    std::size_t index(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column);
    }

    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::uint8_t> cells_;
};

} // namespace sorvane
