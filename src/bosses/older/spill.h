#pragma once

#include "bosses/remains/gib.h"

namespace sorvane {

// Tosses a boss's contents out of its top.
inline void spill(Actor& boss, const GibDesign& what, int count) {
    constexpr int mouth_width = 64;
    for (int made = 0; made < count; ++made) {
        const double from_x = boss.x + boss.looks_random().integer(0, mouth_width);
        boss.create<Gib>({from_x, boss.y}, boss.depth, what).toss();
    }
}

} // namespace sorvane
