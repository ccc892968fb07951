/*
 * Names the rumble patterns and pairs the left and right forms of some of them, so that code can
 * pass one SidedRumble and leave the choice of side to whoever knows where the source lies.
 */
#pragma once

#include <cstdint>

namespace sorvane {

enum class Rumble : std::uint8_t {
    small_thud,
    small_thud_left,
    small_thud_right,
    crate_left,
    crate_right,
    thud,
    big_thud, // plays nothing: only its sided forms have a pattern
    big_thud_left,
    big_thud_right,
    dead,
    spike_left,
    spike_right,
    spring,
    star,
    item,
    block_left,
    block_right,
    cannon_left,
    cannon_right,
    explode_left,
    explode_right,
    crumble,
    balloon,
    boss_pop,
    emerge,
    exit,
    screech,
    rocket_room,
};

// A rumble that is felt on the side where its source lies.
struct SidedRumble {
    Rumble left;
    Rumble right;

    // Only declared here, because the struct is still incomplete inside its own body and cannot
    // hold constexpr members of its own type. The definitions below supply the values, and
    // `inline` lets several source files include them.
    static const SidedRumble small_thud, big_thud, spike, block, cannon, explode;
};

inline constexpr SidedRumble SidedRumble::small_thud{Rumble::small_thud_left, Rumble::small_thud_right};
inline constexpr SidedRumble SidedRumble::big_thud{Rumble::big_thud_left, Rumble::big_thud_right};
inline constexpr SidedRumble SidedRumble::spike{Rumble::spike_left, Rumble::spike_right};
inline constexpr SidedRumble SidedRumble::block{Rumble::block_left, Rumble::block_right};
inline constexpr SidedRumble SidedRumble::cannon{Rumble::cannon_left, Rumble::cannon_right};
inline constexpr SidedRumble SidedRumble::explode{Rumble::explode_left, Rumble::explode_right};

} // namespace sorvane
