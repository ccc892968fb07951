/*
 * Draws a rendered picture onto a cairo image and lays boxes, trails, dots and labels over it. The
 * constructor paints the picture first, so notes land on top in the order they are called. Callers
 * give room coordinates; `on_image` subtracts the corner and scales, while line widths, dot sizes
 * and text stay in image pixels at any scale. Each drawing step ends by using up cairo's current
 * path, and the next one counts on finding it empty.
 */
#include "sim/commands/diagram.h"

#include <cmath>
#include <numbers>

#include "platform/sdl/asset_folder.h"
#include "platform/sdl/offscreen.h"
#include "platform/world/instance.h"
#include "platform/world/tile_map.h"

namespace sorvane::sim {
namespace {

constexpr Colour box_colour{255, 0, 255};
constexpr Colour marker_colour{0, 255, 255};
constexpr Colour trail_colour{255, 235, 0};
constexpr int label_size = 10;
constexpr int ruler_step = 5;       // tiles
constexpr double longest_step = 64; // further than this in one frame is a restart, not a move
constexpr int frames_per_second = 60;
constexpr double longest_side = 32'000; // of what cairo can draw on
constexpr double most_pixels = 400e6;

// The picture is rendered at one or two pixels per room pixel, and cairo stretches or shrinks it
// the rest of the way.
int density_for(double scale) {
    return scale > 1 ? 2 : 1;
}

bake::Image blank_image(Vec2 size, double scale) {
    return {static_cast<int>(std::ceil(size.x * scale)), static_cast<int>(std::ceil(size.y * scale))};
}

} // namespace

void Diagram::require_drawable(Vec2 size, double scale) {
    // The rendering and the final image must both fit, so the larger factor counts. At scale 1.5
    // the density is 2, so an area 17,000 wide needs 34,000 pixels and is refused, although the
    // image itself would be 25,500 wide.
    const Vec2 largest = size * std::max<double>(scale, density_for(scale));
    if (std::max(largest.x, largest.y) > longest_side || largest.x * largest.y > most_pixels)
        throw std::runtime_error("the picture would be too large: choose a smaller --area or --scale");
}

// `cairo_` draws on `image_`, which is sized from `size_`, so the order in which the header
// declares these members matters.
Diagram::Diagram(const Picture& picture, Vec2 corner, double scale)
    : corner_(corner), size_(picture.size), scale_(scale), image_(blank_image(size_, scale)),
      cairo_(image_.cairo()) {
    paint(picture);
    cairo_select_font_face(cairo_.get(), "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cairo_.get(), label_size);
    cairo_set_line_join(cairo_.get(), CAIRO_LINE_JOIN_ROUND);
}

void Diagram::paint(const Picture& picture) {
    const int density = density_for(scale_);
    const sdl::Surface pixels = sdl::Offscreen(find_asset_folder()).render(picture, density);
    // Cairo does not copy these pixels: `pixels` must live until the source is destroyed at the
    // end.
    cairo_surface_t* source = cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(pixels->pixels), CAIRO_FORMAT_RGB24, pixels->w, pixels->h, pixels->pitch);

    cairo_t* cairo = cairo_.get();
    cairo_save(cairo);
    // At scale 3 the density is 2, so the rendering is enlarged by 1.5. The restore below undoes
    // this, or the notes would be scaled as well.
    cairo_scale(cairo, scale_ / density, scale_ / density);
    cairo_set_source_surface(cairo, source, 0, 0);
    // Repeats the border pixels outward, so that smoothing at the edges does not blend with
    // emptiness. It applies to the source just set, so it has to follow that call.
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_paint(cairo);
    cairo_restore(cairo);
    cairo_surface_destroy(source);
}

void Diagram::mark(const Instance& instance) {
    const Box box = instance.box();
    if (box.empty()) return;
    const Colour colour = instance.visible ? box_colour : marker_colour;
    const Vec2 corner = on_image({static_cast<double>(box.left), static_cast<double>(box.top)});
    set_colour(colour);
    cairo_set_line_width(cairo_.get(), 1);
    // The half pixel centres the 1-pixel line on whole pixels and keeps it sharp. A box 10 wide at
    // scale 2 runs from 0.5 to 19.5 and so covers exactly 20 pixels.
    cairo_rectangle(cairo_.get(), corner.x + 0.5, corner.y + 0.5, box.width() * scale_ - 1,
                    box.height() * scale_ - 1);
    cairo_stroke(cairo_.get());
    dot(on_image(instance.position()), 1.5);
    if (!instance.visible) label(std::string(instance.kind_name()), corner + Vec2{2, label_size}, colour);
}

void Diagram::trail(std::span<const Vec2> positions) {
    cairo_t* cairo = cairo_.get();
    for (std::size_t frame = 0; frame < positions.size(); ++frame) {
        const Vec2 step = positions[frame] - positions[frame == 0 ? 0 : frame - 1];
        // Breaks the line at a jump. With no current point, the `cairo_line_to` below only sets
        // one, so nothing is drawn across the gap; the first position works the same way.
        if (std::hypot(step.x, step.y) > longest_step) cairo_new_sub_path(cairo);
        const Vec2 at = on_image(positions[frame]);
        cairo_line_to(cairo, at.x, at.y);
    }
    set_colour(colours::ink);
    cairo_set_line_width(cairo, 4);
    // Keeps the path, so that the thinner bright line can be drawn along the middle of the dark
    // one.
    cairo_stroke_preserve(cairo);
    set_colour(trail_colour);
    cairo_set_line_width(cairo, 2);
    cairo_stroke(cairo);

    // The dot marked 60 stands at index 59, the 60th position. A trail shorter than that gets no
    // dots.
    for (std::size_t frame = frames_per_second; frame <= positions.size(); frame += frames_per_second) {
        const Vec2 at = on_image(positions[frame - 1]);
        dot(at, 3);
        label(std::to_string(frame), at + Vec2{4, -4}, trail_colour);
    }
}

void Diagram::spots(std::span<const Vec2> positions, Colour colour) {
    set_colour(colour);
    for (const Vec2 position : positions) dot(on_image(position), 2);
}

void Diagram::rulers() {
    const Vec2 end = corner_ + size_;
    // Counts from the room's origin, not the picture's corner, so the numbers are true tile
    // numbers. One loop serves both edges up to the farther end; labels that fall outside the
    // image are simply not seen.
    for (int tile = ruler_step; tile * tile_size < std::max(end.x, end.y); tile += ruler_step) {
        const double edge = tile * tile_size;
        const Vec2 at = on_image({edge, edge});
        label("|" + std::to_string(tile), {at.x - 2, label_size}, colours::white);
        label("_" + std::to_string(tile), {0, at.y - 2}, colours::white);
    }
}

void Diagram::set_colour(Colour colour) {
    cairo_set_source_rgb(cairo_.get(), colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
}

// Uses whatever colour was set last, so callers set it first.
void Diagram::dot(Vec2 at, double radius) {
    cairo_arc(cairo_.get(), at.x, at.y, radius, 0, 2 * std::numbers::pi);
    cairo_fill(cairo_.get());
}

void Diagram::label(const std::string& text, Vec2 at, Colour colour) {
    cairo_t* cairo = cairo_.get();
    cairo_move_to(cairo, at.x, at.y);
    cairo_text_path(cairo, text.c_str());
    set_colour(colours::ink);
    cairo_set_line_width(cairo, 2.5);
    // The dark outline goes down first and the fill covers its inner half, which keeps the text
    // readable on any background.
    cairo_stroke_preserve(cairo);
    set_colour(colour);
    cairo_fill(cairo);
}

} // namespace sorvane::sim
