#pragma once

#include "core/hero/tovrik.h"
#include "enemies/senses.h"

// What turns a boss round.
namespace sorvane {

inline constexpr double turn_frames = 4.8;
inline constexpr double turn_on_hero_frames = 6;

inline bool terrain_at_toes(const Actor& boss, Side facing) {
    return boss.solid(edge_of(boss.box(), facing), boss.bbox_bottom() - 4);
}

// Whether the other is well to that side of the boss. Both are measured from x, whatever their origins.
inline bool lies_well_to(Side side, const Actor& boss, const Actor& other) {
    constexpr double margin = 64;
    return toward(side, other.x + other.sprite_width() / 2 - boss.centre().x) > margin;
}

inline bool hero_is_behind(const Actor& boss, Side facing) {
    return boss.hero() && lies_well_to(opposite(facing), boss, *boss.hero());
}

} // namespace sorvane
