/*
 * Draws a plank of any length by tiling it, with a left end, a right end and middles between them.
 */
#include "mechanics/platforms/platform1.h"

#include "art/mechanics/platforms.h"
#include "mechanics/tiling.h"

namespace sorvane {
namespace {

// Indexed by Variant, so the order must match the enum.
constexpr std::string_view names[] = {"platform1", "platform1_left", "platform1_right"};

} // namespace

Platform1::Platform1(Variant which)
    : Platform(spr_platform1), name(names[static_cast<std::size_t>(which)]), variant(which) {}

void Platform1::draw(Canvas& canvas) const {
    const Tiling planks(spr_platform1, sprite_size());
    planks.draw(canvas, position(), 0, [&](int column, int /*row*/) -> const Sprite& {
        // Comes first because a lone column is both the first and the last, and would otherwise
        // get the left end.
        if (planks.columns == 1) return spr_platform1;
        if (column == 0) return spr_plank_left;
        return column == planks.columns - 1 ? spr_plank_right : spr_plank_middle;
    });
}

} // namespace sorvane
