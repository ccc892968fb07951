/*
 * Draws the frames of many sprites onto one labelled PNG. Each sprite becomes a run of tiles with
 * a common extent, the layout gives the tiles their places and finds the sheet's size, and then
 * the image is made and painted. Coordinates within a tile are relative to the sprite's origin and
 * already scaled; a tile's x and y say where that origin falls on the sheet.
 */
#include "bake/contact_sheet.h"

#include "bake/painter.h"

#include <algorithm>
#include <sstream>

namespace sorvane::bake {
namespace {

constexpr int usual_width = 1600;
constexpr int gap = 6;
constexpr int sprite_gap = 20;
constexpr int label_size = 11;
constexpr int label_height = 15;
// An estimate of one monospace letter's width, used to reserve room for labels before there is
// anything to measure with.
constexpr int letter_width = 7;
constexpr int cross_arm = 4;

// One frame on the sheet. `extent` is relative to the origin, which is drawn at (x, y).
struct Tile {
    const SpriteArt* sprite;
    Picture picture;
    Area extent;
    bool first;
    int x = 0;
    int y = 0;
};

Area joined(Area a, Area b) {
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    // For {-8, -8, 16, 16} and {0, -12, 4, 4} this gives {-8, -12, 16, 20}.
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

Area size_of(const SpriteArt& sprite, int scale) {
    return {-sprite.origin_x * scale, -sprite.origin_y * scale, sprite.width * scale, sprite.height * scale};
}

Area box_of(const SpriteArt& sprite, int scale) {
    const SpriteBox& box = sprite.box;
    // The box's right and bottom are inclusive, hence the + 1: from -4 to 3 is 8 wide, or 16 at
    // scale 2.
    return {box.left * scale, box.top * scale, (box.right - box.left + 1) * scale,
            (box.bottom - box.top + 1) * scale};
}

std::string label_of(const SpriteArt& sprite) {
    std::ostringstream label;
    label << sprite.name << ' ' << sprite.width << 'x' << sprite.height;
    // A sprite whose holds add up to 6, at 10 fps, gets "6@10" after its size.
    if (sprite.fps > 0) label << ' ' << sprite.frame_count() << '@' << sprite.fps;
    return label.str();
}

std::vector<Tile> tiles_of(const ArtFile& file, const SpriteArt& sprite, int scale) {
    const Painter painter(file, sprite);
    std::vector<Tile> tiles;
    Area extent = joined(size_of(sprite, scale), box_of(sprite, scale));
    for (std::size_t i = 0; i < sprite.frames.size(); ++i) {
        // This reference lasts until the next emplace_back, which may move the tiles.
        const Picture& picture =
            tiles.emplace_back(Tile{&sprite, painter.paint(i, scale), {}, i == 0}).picture;
        // An empty picture would still stretch the extent to its corner.
        if (picture.image.width > 0)
            extent = joined(extent, {picture.dx, picture.dy, picture.image.width, picture.image.height});
    }
    // All frames get the joint extent, so they are equally wide and their origins line up in a
    // row.
    for (Tile& tile : tiles) tile.extent = extent;
    return tiles;
}

// Sets tiles in rows like words in lines, keeping a sprite's frames together where they fit.
class Layout {
public:
    void add(std::vector<Tile> frames) {
        const int step = frames.front().extent.width + gap;
        const int label_width = letter_width * int(label_of(*frames.front().sprite).size());
        // Asks for room for the whole run or its label, whichever is wider. A run too long for any
        // row starts on a fresh one and is broken by the calls in the loop.
        make_room(std::max(step * int(frames.size()), label_width));
        const int label_end = x + label_width;
        const int first_row = y;
        for (Tile& tile : frames) {
            make_room(step);
            // Turns the extent's left edge into the origin's place: at x 6 with an extent from
            // -16, the origin is at 22.
            tile.x = x - tile.extent.x;
            tile.y = y + label_height - tile.extent.y;
            x += step;
            width = std::max({width, x, label_end});
            height = std::max(height, y + label_height + tile.extent.height + gap);
            tiles.push_back(std::move(tile));
        }
        // The label matters to the next sprite just while the run is still on the row where the
        // label stands.
        x = (y == first_row ? std::max(x, label_end) : x) + sprite_gap;
    }

    std::vector<Tile> tiles;
    int width = 1;
    int height = 1;

private:
    void make_room(int needed) {
        // At the start of a row nothing moves, so a tile wider than the row is still placed and
        // widens the sheet. Otherwise, at x 1500, a need of 200 passes 1600 and starts a new row.
        if (x == gap || x + needed <= usual_width) return;
        x = gap;
        // The height already takes in the tallest tile so far and the gap below it.
        y = height;
    }

    int x = gap;
    int y = gap;
};

void outline(cairo_t* cairo, const Tile& tile, Area area) {
    // Half a pixel in, a line of width 1 fills whole pixels: an area of 16 at x 10 runs from 10.5
    // to 25.5 and colours pixels 10 to 25.
    cairo_rectangle(cairo, tile.x + area.x + 0.5, tile.y + area.y + 0.5, area.width - 1, area.height - 1);
    cairo_stroke(cairo);
}

void draw_marks(cairo_t* cairo, const Tile& tile, int scale) {
    cairo_set_source_rgb(cairo, 1, 1, 1);
    // The text's baseline lies just above the extent, in the strip of label_height that the layout
    // left free.
    cairo_move_to(cairo, tile.x + tile.extent.x, tile.y + tile.extent.y - cross_arm);
    cairo_show_text(cairo, label_of(*tile.sprite).c_str());

    cairo_set_source_rgb(cairo, 1, 0, 1);
    outline(cairo, tile, box_of(*tile.sprite, scale));
    cairo_set_source_rgb(cairo, 0, 1, 1);
    cairo_rectangle(cairo, tile.x - cross_arm, tile.y, 2 * cross_arm + 1, 1);
    cairo_rectangle(cairo, tile.x, tile.y - cross_arm, 1, 2 * cross_arm + 1);
    cairo_fill(cairo);
}

void draw_tile(cairo_t* cairo, Tile& tile, int scale) {
    const Area size = size_of(*tile.sprite, scale);
    cairo_set_source_rgb(cairo, 0.56, 0.65, 0.71);
    cairo_rectangle(cairo, tile.x + size.x, tile.y + size.y, size.width, size.height);
    cairo_fill(cairo);
    if (Picture& picture = tile.picture; picture.image.width > 0) {
        const Cairo source = picture.image.cairo();
        cairo_set_source_surface(cairo, cairo_get_target(source.get()), tile.x + picture.dx,
                                 tile.y + picture.dy);
        cairo_paint(cairo);
    }
    // Drawn last, so that the marks lie over the picture.
    if (tile.first) draw_marks(cairo, tile, scale);
}

} // namespace

void write_contact_sheet(const std::vector<std::filesystem::path>& art_files, int scale,
                         const std::filesystem::path& png) {
    // Tiles point to sprites in here, so all files are read before the first tile is made, and
    // this outlives the layout.
    std::vector<ArtFile> files;
    files.reserve(art_files.size());
    for (const std::filesystem::path& path : art_files) files.push_back(read_art_file(path));
    Layout layout;
    for (const ArtFile& file : files)
        for (const SpriteArt& sprite : file.sprites) layout.add(tiles_of(file, sprite, scale));

    Image sheet(layout.width, layout.height);
    const Cairo cairo = sheet.cairo();
    // Cairo reports a surface it could not make through the context's status, not by throwing.
    if (cairo_status(cairo.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(png.string() + ": too many sprites for one picture at this scale");
    cairo_set_source_rgb(cairo.get(), 0.42, 0.50, 0.58);
    cairo_paint(cairo.get());
    cairo_select_font_face(cairo.get(), "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo.get(), label_size);
    cairo_set_line_width(cairo.get(), 1);
    for (Tile& tile : layout.tiles) draw_tile(cairo.get(), tile, scale);
    sheet.write_png(png);
}

} // namespace sorvane::bake
