#pragma once

#include "menus/widgets.h"

namespace sorvane {

// A piece of a map's border. Where it is placed is its place on the screen.
class MapBorder final : public Decal {
public:
    enum class Piece : std::uint8_t { top, bottom, corner_top_left, right };

    explicit MapBorder(Piece which);

    void on_create() override;
    void end_step() override { place_at(view_corner() + start); }

private:
    Piece piece;
    Vec2 start;
};

} // namespace sorvane
