#pragma once

#include <cstdint>

namespace sorvane {

enum class Ease : std::uint8_t {
    linear,
    in_quad,
    out_quad,
    in_out_quad,
    in_cubic,
    out_cubic,
    in_out_cubic,
    in_back,
    out_back,
    in_out_back,
    in_bounce,
    out_bounce,
    in_out_bounce,
};

// How far along its way a move is when the given share of its time, 0 to 1, has passed.
double eased(Ease ease, double time);

} // namespace sorvane
