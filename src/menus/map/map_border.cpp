/*
 * Pairs each border piece with its sprite and name, stretches the edges to the screen's size, and
 * moves each piece along with the view from the place where it was created.
 */
#include "menus/map/map_border.h"

#include "art/menus/map_parts.h"

namespace sorvane {
namespace {

struct PieceRow {
    std::string_view name;
    const Sprite& picture;
};

const PieceRow& row(MapBorder::Piece piece) {
    // In the order of MapBorder::Piece, whose value is the index. Static, since a reference to a
    // row is returned.
    static constexpr PieceRow rows[] = {
        {"obdr_top", spr_obdr_top},
        {"obdr_bottom", spr_obdr_bottom},
        {"obdr_corner_top_left", spr_obdr_corner_top_left},
        {"obdr_right", spr_obdr_right},
    };
    return rows[static_cast<std::size_t>(piece)];
}

} // namespace

MapBorder::MapBorder(Piece which) : Decal(row(which).picture, row(which).name), piece(which) {}

void MapBorder::on_create() {
    // Must be kept before end_step first moves the piece.
    start = position();
    if (piece == Piece::top || piece == Piece::bottom)
        stretch_to({game().screen_width + 200, 2 * sprite_height()});
    if (piece == Piece::right) stretch_to({sprite_width(), game().screen_height});
}

} // namespace sorvane
