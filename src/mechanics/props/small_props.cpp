/*
 * Small props that mostly leave their motion to a shared helper or base; the bubble alone steps
 * for itself.
 */
#include "mechanics/props/small_props.h"

#include "art/mechanics/props.h"

namespace sorvane {

Bubble::Bubble() : Actor(spr_bubble) {}

void Bubble::step() {
    constexpr double margin = 100;
    hold_last_frame();
    // From 6 units upward it takes about 140 gains of 0.1 to reach 20, where the gain stops.
    if (vspeed > -units(20)) vspeed -= units(0.1);
    if (y < view_corner().y - margin || y > view_corner().y + view_size().y + margin) remove();
}

Heart::Heart() : Wisp(spr_heart, {.height = 42, .motion{18, Ease::out_quad}, .lifetime = 36}) {}

HeroArrow::HeroArrow() : Actor(spr_arrow) {}

void HeroArrow::on_create() {
    visible = !game().possum_mode;
    hover.start_in();
}

FloatingTable::FloatingTable() : Actor(spr_floating_table_l) {}

ChocolateBlock::ChocolateBlock() : Hazard(spr_chocolate_block) {}

} // namespace sorvane
