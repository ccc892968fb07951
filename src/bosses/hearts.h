#pragma once

#include "movers/floaters/balloons.h"

namespace sorvane {

// Lets a heart rise from that place, in front of the boss. Now and then it is a `Dud`, which bears nobody.
template <class Dud>
void give_off_heart(Actor& boss, Vec2 at, bool only_duds = false) {
    constexpr int hearts_per_dud = 16;
    const double rise = units(boss.play_random().integer(10, 20));
    if (only_duds || boss.play_random().one_in(hearts_per_dud))
        boss.create<Dud>(at, boss.depth - 1).vspeed = -rise;
    else
        boss.create<Boss8Heart>(at, boss.depth - 1).vspeed = -rise;
}

} // namespace sorvane
