#include "scenery/terrain.h"

#include <algorithm>
#include <array>

#include "art/scenery/terrain_outline.h"
#include "platform/graphics/canvas.h"
#include "platform/hash.h"

namespace sorvane {
namespace {

struct Cell {
    int column;
    int row;

    Cell operator+(Cell step) const { return {column + step.column, row + step.row}; }
    Vec2 corner() const { return Vec2{static_cast<double>(column), static_cast<double>(row)} * tile_size; }
};

constexpr Cell up{0, -1};
constexpr Cell right{1, 0};
constexpr Cell down{0, 1};
constexpr Cell left{-1, 0};

// In the order of the outline's bits, and of the frames of corners and nooks.
constexpr std::array sides{up, right, down, left};
constexpr std::array<Cell, 4> diagonals{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

constexpr int fill_period = 4; // tiles, both ways

// Each plot of this many tiles hides at most one find, which keeps them apart.
constexpr Cell plot{7, 4};
constexpr int find_span = 2;

int wrapped(int value, int period) {
    return (value % period + period) % period;
}

// A choice among `count` that belongs to the place, so the ground looks the same on every visit.
int pick(Cell cell, int count, std::string_view purpose = {}) {
    const std::uint64_t bits = Hash().add(cell.column).add(cell.row).add(purpose).value();
    return static_cast<int>(bits % static_cast<std::uint64_t>(count));
}

class Painter {
public:
    Painter(Canvas& target, const TileMap& map, const Material& made_of)
        : canvas(target), tiles(map), material(made_of) {}

    // Each coat is finished before the next, since pictures overhang their tiles.
    void paint() {
        coat(&Painter::fill);
        coat(&Painter::find);
        coat(&Painter::edges);
        coat(&Painter::outline);
    }

private:
    void coat(void (Painter::*paint_tile)(Cell)) {
        const Vec2 from = canvas.origin() / tile_size;
        const Vec2 to = from + canvas.size() / tile_size;
        for (int row = round_down(from.y) - 1; row <= round_up(to.y); ++row) {
            for (int column = round_down(from.x) - 1; column <= round_up(to.x); ++column) {
                if (solid({column, row})) (this->*paint_tile)({column, row});
            }
        }
    }

    // The ground runs on past the room's border, so neither a wide view nor a shaken one shows it end.
    bool solid(Cell cell) const {
        return tiles.solid_tile(std::max(0, std::min(cell.column, tiles.columns() - 1)),
                                std::max(0, std::min(cell.row, tiles.rows() - 1)));
    }

    void fill(Cell cell) {
        const int frame = wrapped(cell.row, fill_period) * fill_period + wrapped(cell.column, fill_period);
        canvas.sprite(material.fill, frame, cell.corner());
    }

    // A find is centred on the tile's top-left corner.
    void find(Cell cell) {
        const Cell within{wrapped(cell.column, plot.column), wrapped(cell.row, plot.row)};
        const Cell first{cell.column - within.column, cell.row - within.row};
        const bool chosen = within.column == pick(first, plot.column - find_span, "column") &&
                            within.row == pick(first, plot.row - 1, "row");
        if (chosen && buried(cell)) any_frame(material.finds, cell);
    }

    bool buried(Cell cell) const {
        for (int row = -find_span; row < find_span; ++row) {
            for (int column = -find_span; column < find_span; ++column) {
                if (!solid(cell + Cell{column, row})) return false;
            }
        }
        return true;
    }

    void edges(Cell cell) {
        if (!solid(cell + left)) any_frame(material.left, cell);
        if (!solid(cell + right)) any_frame(material.right, cell);
        if (!solid(cell + down)) any_frame(material.underside, cell);
        if (!solid(cell + up)) any_frame(material.top, cell);
        for (int frame = 0; const Cell diagonal : diagonals) corner(cell, diagonal, frame++);
    }

    void corner(Cell cell, Cell diagonal, int frame) {
        const bool beside = solid(cell + Cell{diagonal.column, 0});
        const bool over = solid(cell + Cell{0, diagonal.row});
        const Vec2 point = (cell + Cell{std::max(diagonal.column, 0), std::max(diagonal.row, 0)}).corner();
        if (!beside && !over) canvas.sprite(material.corners, frame, point);
        if (beside && over && !solid(cell + diagonal)) canvas.sprite(material.nooks, frame, point);
    }

    void outline(Cell cell) {
        int open_sides = 0;
        for (int bit = 1; const Cell side : sides) {
            if (!solid(cell + side)) open_sides += bit;
            bit *= 2;
        }
        if (open_sides != 0) canvas.sprite(spr_terrain_outline, open_sides - 1, cell.corner());
    }

    void any_frame(const Sprite& sprite, Cell cell) {
        canvas.sprite(sprite, pick(cell, sprite.frames), cell.corner());
    }

    Canvas& canvas;
    const TileMap& tiles;
    const Material& material;
};

} // namespace

void Terrain::draw(Canvas& canvas) const {
    Painter(canvas, world().tiles(), *material).paint();
}

} // namespace sorvane
