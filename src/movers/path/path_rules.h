#pragma once

#include <cstdint>

namespace sorvane {

// All that differs between the kinds that walk a route.
struct PathRules {
    enum class Start : std::uint8_t {
        unless_waiting, // after its delay and a lead-in, counted from creation or from being started
        promptly,       // the same without the lead-in
        when_called,    // never by itself
        regardless,     // whatever its speed and `touch_to_start` say
    };
    enum class End : std::uint8_t { loop, after_last_move, after_first_move };

    int digits = 2; // of a move's count; any further ones are not read
    Start start = Start::unless_waiting;
    End end = End::loop;
    double hard_factor = 0.75; // on the seconds that a tile takes
    bool thud_rumbles = false;
    bool in_front_when_still = true;
};

namespace path_rules {

using Start = PathRules::Start;
using End = PathRules::End;

inline constexpr PathRules side_fire{.digits = 3, .hard_factor = 0.8, .thud_rumbles = true};
inline constexpr PathRules big_fire{.hard_factor = 0.9, .thud_rumbles = true};
inline constexpr PathRules rising_water{
    .end = End::after_last_move, .hard_factor = 0.9, .thud_rumbles = true};
inline constexpr PathRules long_block{.thud_rumbles = true};
inline constexpr PathRules medium_block{.start = Start::promptly, .thud_rumbles = true};
inline constexpr PathRules daikon{
    .digits = 3, .end = End::after_last_move, .hard_factor = 0.8, .thud_rumbles = true};
inline constexpr PathRules dolphin{.digits = 3, .start = Start::when_called, .end = End::after_first_move};
inline constexpr PathRules ride{};
inline constexpr PathRules barrel{.in_front_when_still = false};
inline constexpr PathRules saw{};
inline constexpr PathRules floater{
    .start = Start::regardless, .hard_factor = 1, .in_front_when_still = false};

} // namespace path_rules
} // namespace sorvane
