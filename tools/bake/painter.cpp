/*
 * Renders and measures one sprite through librsvg. The constructor joins the frames, and for a
 * font also its bars and probes, into a single SVG document with an id on each layer; paint and
 * advance then ask for layers by id. The art file and the sprite are held by reference, so both
 * must outlive the painter.
 */
#include "bake/painter.h"

#include <cmath>

namespace sorvane::bake {
namespace {

// How far, in view pixels, a sprite without clipping may draw past each side of its size. What
// lies further out falls off the canvas.
constexpr int overhang = 32;

std::string frame_id(std::size_t index) {
    return "baked-frame-" + std::to_string(index);
}

std::string probe_id(std::size_t index) {
    return "baked-probe-" + std::to_string(index);
}

constexpr const char* bars_id = "baked-bars";

// A 16 by 24 sprite with its origin at (8, 24) gets {-40, -56, 80, 88} unclipped and {-8, -24, 16,
// 24} clipped.
Area canvas_of(const SpriteArt& sprite) {
    const int margin = sprite.clip ? 0 : overhang;
    return {-sprite.origin_x - margin, -sprite.origin_y - margin, sprite.width + 2 * margin,
            sprite.height + 2 * margin};
}

// One document holds every frame as a layer, so that the parts are parsed once.
std::string layered_document(const ArtFile& file, const SpriteArt& sprite, Area canvas) {
    std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink">)";
    svg += file.parts;
    // The art is drawn relative to the origin, so each layer is moved until the canvas's top-left
    // corner lies at (0, 0).
    const auto add_layer = [&](const std::string& id, const std::string& content) {
        svg += "<g id='" + id + "' transform='translate(" + std::to_string(-canvas.x) + " " +
               std::to_string(-canvas.y) + ")'>" + content + "</g>";
    };
    for (std::size_t i = 0; i < sprite.frames.size(); ++i) add_layer(frame_id(i), sprite.frames[i].svg);
    if (const std::optional<Font>& font = sprite.font) {
        add_layer(bars_id, font->bars);
        for (std::size_t i = 0; i < font->glyphs.size(); ++i) add_layer(probe_id(i), font->glyphs[i].probe);
    }
    return svg + "</svg>";
}

RsvgRectangle viewport_of(Area canvas) {
    return {0, 0, double(canvas.width), double(canvas.height)};
}

} // namespace

Painter::Painter(const ArtFile& art_file, const SpriteArt& art)
    : file(art_file), sprite(art), canvas(canvas_of(art)) {
    const std::string svg = layered_document(file, sprite, canvas);
    GError* error = nullptr;
    document.reset(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    check(document != nullptr, error);
}

Picture Painter::paint(std::size_t frame, int scale) const {
    Image image(canvas.width * scale, canvas.height * scale);
    {
        // The context ends with this block, so that its drawing is finished before the pixels are
        // read.
        const Cairo cairo = image.cairo();
        cairo_scale(cairo.get(), scale, scale);
        const RsvgRectangle viewport = viewport_of(canvas);
        GError* error = nullptr;
        const bool drawn = rsvg_handle_render_layer(document.get(), cairo.get(),
                                                    ("#" + frame_id(frame)).c_str(), &viewport, &error);
        check(drawn, error);
    }
    // The offsets are in scaled pixels: with canvas.x at -40, scale 2 and column 70 as the first
    // one covered, dx is -80 + 70 = -10.
    const Area covered = image.covered();
    return {image.cropped(covered), canvas.x * scale + covered.x, canvas.y * scale + covered.y};
}

// An advance that is written down wins, and gets no spacing added. Next comes the probe, by how
// much wider it is than the bars: 14.6 against 6 rounds to 9. Otherwise it is the right edge of
// the painted glyph plus one pixel, for which glyph and frame must share their index.
int Painter::advance(std::size_t index) const {
    const Font& font = sprite.font.value();
    const Glyph& glyph = font.glyphs[index];
    if (glyph.advance) return *glyph.advance;
    if (!glyph.probe.empty())
        return int(std::lround(width_of(probe_id(index)) - width_of(bars_id))) + font.spacing;
    const Picture drawn = paint(index, 1);
    return drawn.dx + drawn.image.width + 1 + font.spacing;
}

double Painter::width_of(const std::string& id) const {
    const RsvgRectangle viewport = viewport_of(canvas);
    RsvgRectangle extent{};
    GError* error = nullptr;
    // Asks for the logical rectangle, which leaves out stroke widths, and not for the ink
    // rectangle.
    const bool measured = rsvg_handle_get_geometry_for_layer(document.get(), ("#" + id).c_str(), &viewport,
                                                             nullptr, &extent, &error);
    check(measured, error);
    return extent.width;
}

// Takes over the error and frees it once the message has been copied. An error may also be null
// here.
void Painter::check(bool succeeded, GError* error) const {
    if (succeeded) return;
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    throw std::runtime_error(file.sources.front().string() + ": " + sprite.name + ": " +
                             (error ? error->message : "cannot be drawn"));
}

} // namespace sorvane::bake
