/*
 * Looks up the markers that bound a boss's arena, by edge or by side.
 */
#include "bosses/boss_boundary.h"

namespace sorvane {
namespace {

// Indexed by Edge, so the order must be that of the enum.
constexpr std::string_view names[] = {"boss_boundary_left", "boss_boundary_right", "boss_boundary_top",
                                      "boss_boundary_bottom"};

} // namespace

BossBoundary::BossBoundary(Edge which) : name(names[static_cast<int>(which)]), marks(which) {}

const BossBoundary* BossBoundary::first_of(const Actor& boss, Edge edge) {
    for (const BossBoundary& boundary : boss.all<BossBoundary>()) {
        if (boundary.marks == edge) return &boundary;
    }
    return nullptr;
}

double BossBoundary::x_of(const Actor& boss, Side side) {
    const BossBoundary* marker = first_of(boss, side == Side::left ? Edge::left : Edge::right);
    // With no markers, left and right give the same x, a range of no width.
    return marker ? marker->x : boss.x;
}

} // namespace sorvane
