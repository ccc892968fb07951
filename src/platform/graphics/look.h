#pragma once

#include <cstdint>

namespace sorvane {

struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    bool operator==(const Colour&) const = default;
};

namespace colours {
inline constexpr Colour white{255, 255, 255};
inline constexpr Colour black{0, 0, 0};
inline constexpr Colour ink{0x2b, 0x1b, 0x2e};
} // namespace colours

enum class Effect : std::uint8_t {
    none,
    white,  // shd_white_sprite: every visible pixel plain white
    dimmed, // shd_button_not_selected
};

// How a sprite is drawn. Scale and angle work about its origin.
struct Look {
    double xscale = 1;
    double yscale = 1;
    double angle = 0; // degrees, anticlockwise
    double alpha = 1; // given to every sprite of a layer, this is shd_layer_alpha
    Colour tint = colours::white;
    Effect effect = Effect::none;

    bool operator==(const Look&) const = default;
};

enum class Wave : std::uint8_t {
    heat, // shd_wave
    sea,  // shd_seawave
};

} // namespace sorvane
