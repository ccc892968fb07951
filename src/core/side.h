#pragma once

#include <cstdint>

#include "platform/graphics/sprite.h"

namespace sorvane {

enum class Side : std::uint8_t { left, right };

constexpr Side opposite(Side side) {
    return side == Side::left ? Side::right : Side::left;
}

constexpr Side left_if(bool condition) {
    return condition ? Side::left : Side::right;
}

// A distance or speed along x toward that side.
constexpr double toward(Side side, double amount) {
    return side == Side::left ? -amount : amount;
}

// One pose drawn both ways: `show(walk[facing])`.
struct SpritePair {
    const Sprite& left;
    const Sprite& right;

    constexpr const Sprite& operator[](Side side) const { return side == Side::left ? left : right; }
    constexpr bool has(const Sprite* sprite) const { return sprite == &left || sprite == &right; }
};

} // namespace sorvane
