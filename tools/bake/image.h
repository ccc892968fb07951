/*
 * Declares the picture that the painter draws, the sheet packs and the PNG writer saves, with
 * cairo contexts that free themselves.
 */
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace sorvane::bake {

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

using Cairo = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Pixels as cairo keeps them: 0xAARRGGBB, premultiplied.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Image() = default;
    Image(int width, int height);
    // Compares the size too, so equal pixels in another shape differ.
    bool operator==(const Image&) const = default;

    // Unchecked: x and y must lie inside the image.
    std::uint32_t& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

    // Draws straight into the pixels.
    Cairo cairo();

    Area covered() const;
    // The area must lie inside the image.
    Image cropped(Area area) const;
    bool opaque() const;
    void write_png(const std::filesystem::path& path) const;
};

} // namespace sorvane::bake
