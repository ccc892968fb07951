#pragma once

#include <algorithm>

#include "platform/graphics/canvas.h"
#include "platform/graphics/sprite.h"
#include "platform/numbers.h"

namespace sorvane {

// A stretched kind's picture: copies of a tile side by side, squeezed a little where they do not fit evenly.
class Tiling {
public:
    Tiling(const Sprite& tile, Vec2 size)
        : columns(std::max(1, to_pixel(size.x / tile.width))),
          rows(std::max(1, to_pixel(size.y / tile.height))), cell{size.x / columns, size.y / rows},
          look{.xscale = cell.x / tile.width, .yscale = cell.y / tile.height} {}

    // `tile_at(column, row)` picks each cell's sprite.
    template <class Pick>
    void draw(Canvas& canvas, Vec2 corner, int frame, Pick tile_at) const {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column)
                canvas.sprite(tile_at(column, row), frame, corner + Vec2{column * cell.x, row * cell.y},
                              look);
        }
    }

    // The top row shows one sprite and every other row another.
    void draw(Canvas& canvas, Vec2 corner, int frame, const Sprite& surface, const Sprite& depths) const {
        draw(canvas, corner, frame,
             [&](int /*column*/, int row) -> const Sprite& { return row == 0 ? surface : depths; });
    }

    int columns;
    int rows;

private:
    Vec2 cell;
    Look look;
};

} // namespace sorvane
