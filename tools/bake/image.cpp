/*
 * Holds one picture in memory between drawing and saving. Drawing goes through cairo straight into
 * the pixel vector, covered and cropped trim the result, and write_png turns the premultiplied
 * pixels into the straight RGBA that PNG stores. The order of the channels changes there too.
 */
#include "bake/image.h"

#include <png.h>

#include <algorithm>
#include <array>

namespace sorvane::bake {
namespace {

using Rgba = std::array<std::uint8_t, 4>;

constexpr std::uint32_t full_alpha = 0xff;

std::uint32_t alpha_of(std::uint32_t pixel) {
    return pixel >> 24;
}

// Undoes the premultiplying, rounded to nearest: a channel of 64 at alpha 128 gives (64 * 255 +
// 64) / 128 = 128. The alpha to store comes separately, so that a clear pixel can carry a borrowed
// colour and stay clear.
Rgba straight_colour(std::uint32_t pixel, std::uint32_t shown_alpha) {
    const std::uint32_t alpha = alpha_of(pixel);
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return std::uint8_t((((pixel >> shift) & 0xff) * full_alpha + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), std::uint8_t(shown_alpha)};
}

// Alpha is the top byte, so the largest number is also the most opaque pixel. With clear
// neighbours alone the result is 0, which straight_colour turns into clear black.
std::uint32_t most_opaque_neighbour(const Image& image, int x, int y) {
    std::uint32_t best = 0;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, image.height - 1); ++row)
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, image.width - 1); ++column)
            best = std::max(best, image.at(column, row));
    return best;
}

} // namespace

Image::Image(int columns, int rows) : width(columns), height(rows), pixels(std::size_t(columns) * rows) {}

Cairo Image::cairo() {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    Cairo context(cairo_create(surface), cairo_destroy);
    // The context holds its own reference to the surface. The pixel vector must not be resized or
    // freed while the context lives.
    cairo_surface_destroy(surface);
    return context;
}

Area Image::covered() const {
    int left = width;
    int top = height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (alpha_of(at(x, y)) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // `right` is still -1 if no pixel had any alpha.
    return right < 0 ? Area{} : Area{left, top, right - left + 1, bottom - top + 1};
}

Image Image::cropped(Area area) const {
    Image part(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x) part.at(x, y) = at(area.x + x, area.y + y);
    return part;
}

bool Image::opaque() const {
    return !pixels.empty() && std::ranges::all_of(pixels, [](auto p) { return alpha_of(p) == full_alpha; });
}

void Image::write_png(const std::filesystem::path& path) const {
    std::vector<Rgba> straight;
    straight.reserve(pixels.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Clear pixels borrow a neighbour's colour, or filtering would darken every edge.
            const std::uint32_t alpha = alpha_of(at(x, y));
            straight.push_back(
                straight_colour(alpha > 0 ? at(x, y) : most_opaque_neighbour(*this, x, y), alpha));
        }
    }
    // The row stride of 0 passed below tells libpng that the rows follow each other without
    // padding.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = width;
    png.height = height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    if (png_image_write_to_file(&png, path.c_str(), 0, straight.data(), 0, nullptr) == 0)
        throw std::runtime_error(path.string() + ": " + png.message);
}

} // namespace sorvane::bake
