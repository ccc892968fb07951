#pragma once

#include <optional>
#include <string_view>

// Layers are named depths. Greater depths are drawn first, and every layer lies behind depth 0.
namespace sorvane::layer {

inline constexpr int text = 50;
inline constexpr int camera_bounds = 100;
inline constexpr int front_top = 200;
inline constexpr int front_instances = 300;
inline constexpr int terrain = 350; // in front of play, so that sunk buttons and drawn spikes hide in it
inline constexpr int instances = 400;
inline constexpr int instances2 = 450;
inline constexpr int back_instances = 500;
inline constexpr int props = 600;
inline constexpr int ending_bg = 700;
inline constexpr int backdrops = 1000; // the nearest backdrop; further ones count up from here

// The depth of an object layer, by its name in a room file.
std::optional<int> depth_of(std::string_view name);

} // namespace sorvane::layer
