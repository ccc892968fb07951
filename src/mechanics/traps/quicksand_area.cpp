/*
 * The sand is drawn as a surface row over deeper tiles, with a separate hazard laid across it.
 */
#include "mechanics/traps/quicksand_area.h"

#include "art/mechanics/hazards.h"
#include "mechanics/tiling.h"

namespace sorvane {

const PlainKind quicksand_area_hurt{"quicksand_area_hurt", spr_quicksand_area_hurt, false};

QuicksandArea::QuicksandArea() : Quicksand(spr_quicksand_area) {}

void QuicksandArea::on_create() {
    depth = layer::terrain + 1;
    auto& hurt = create<Plain<Hazard>>(position(), depth, quicksand_area_hurt);
    // The strip takes the width of the stretched area but keeps its own height, however deep the
    // sand is.
    hurt.stretch_to({sprite_width(), hurt.sprite_height()});
}

void QuicksandArea::draw(Canvas& canvas) const {
    Tiling(spr_quicksand_area, sprite_size())
        .draw(canvas, position(), image_frame(), spr_quicksand_area, spr_quicksand_depths);
}

} // namespace sorvane
