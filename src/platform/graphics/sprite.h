#pragma once

#include <span>
#include <string_view>

namespace sorvane {

// A collision box: inclusive pixel edges, relative to the sprite's origin.
struct SpriteBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// What the rules know of a sprite. Each is one baked constant, so its address is its identity.
struct Sprite {
    std::string_view name;
    std::string_view sheet; // its art file, such as "core/hero"
    int width = 0;
    int height = 0;
    int origin_x = 0;
    int origin_y = 0;
    SpriteBox box{};
    int frames = 1;
    double speed = 0; // frames per game frame

    // Of a sprite font only: frame i shows glyphs[i] with the pen at the origin, and moves it by advances[i].
    std::u32string_view glyphs{};
    std::span<const int> advances{};
};

} // namespace sorvane
