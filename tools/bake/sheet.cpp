/*
 * Packs the painted frames of an art file into pages and lists where each one landed. Sheet::add
 * paints the frames and stores equal pictures once as a cell, pack gives the cells their page and
 * position while drawing the pages, and atlas writes one line per frame from those positions. So
 * the calls must come in that order: add for the sprites, then pack, then atlas.
 */
#include "bake/sheet.h"

#include "bake/files.h"
#include "bake/painter.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace sorvane::bake {
namespace {

// In view pixels. The game loads and drops whole pages, so only a frame that is larger by itself makes a
// larger one.
constexpr int page_side = 1024;
// In sheet pixels, the same at both scales. It surrounds each cell, so two neighbouring images are
// at least two pixels apart.
constexpr int gutter = 1;
constexpr std::uint32_t opaque_black = 0xff000000;

// A picture on the sheet, shared by all the frames that look the same.
struct Cell {
    Image image;
    bool extruded = false; // its edge continues into the gutter, so that filtered tiles meet without a seam
    bool solid = false;    // opaque, gutter and all
    // Set by draw_page. The position is that of the image itself, inside its gutter.
    int page = 0;
    int x = 0;
    int y = 0;
};

// One numbered frame of a sprite. The name is a view into the SpriteArt, which must outlive the
// sheet, and the cell is an index because the vector of cells may move as it grows.
struct AtlasEntry {
    std::string_view sprite;
    int frame;
    std::size_t cell;
    int dx;
    int dy;
};

class Sheet {
public:
    void add(const ArtFile& file, const SpriteArt& sprite, int scale) {
        const Painter painter(file, sprite);
        int number = 0;
        for (std::size_t i = 0; i < sprite.frames.size(); ++i) {
            Picture picture = painter.paint(i, scale);
            const std::size_t cell = cell_for(std::move(picture.image), sprite.clip);
            // A held frame is listed again under the next numbers but shares its cell: holds of 1,
            // 3 and 1 give the numbers 0, then 1 to 3, then 4.
            for (int held = 0; held < sprite.frames[i].hold; ++held)
                entries.push_back({sprite.name, number++, cell, picture.dx, picture.dy});
        }
    }

    // Solid cells get wholly opaque pages of their own, which are much the quickest to draw without a GPU.
    std::vector<Image> pack(int side) {
        std::vector<Image> pages;
        // Page numbers run on from the mixed pages to the solid ones. The inner loop ends because
        // fill_page removes what it placed, and its page is large enough for the largest rectangle
        // left.
        for (const bool solid : {false, true}) {
            for (std::vector<stbrp_rect> waiting = rects_of_cells(solid); !waiting.empty();)
                pages.push_back(draw_page(fill_page(waiting, side), int(pages.size()), solid));
        }
        return pages;
    }

    // The last number on a line tells whether the image itself is opaque, which can be 1 for a
    // cell that is not solid.
    std::string atlas() const {
        std::ostringstream out;
        for (const AtlasEntry& entry : entries) {
            const Cell& cell = cells[entry.cell];
            out << entry.sprite << ' ' << entry.frame << ' ' << cell.page << ' ' << cell.x << ' ' << cell.y
                << ' ' << cell.image.width << ' ' << cell.image.height << ' ' << entry.dx << ' ' << entry.dy
                << ' ' << cell.image.opaque() << '\n';
        }
        return out.str();
    }

private:
    // Extrusion is part of the match, since the same image needs another gutter with it than
    // without.
    std::size_t cell_for(Image image, bool extruded) {
        const auto same = std::ranges::find_if(
            cells, [&](const Cell& cell) { return cell.extruded == extruded && cell.image == image; });
        if (same != cells.end()) return std::size_t(same - cells.begin());
        // Must be worked out before the image is moved into the cell.
        const bool solid = extruded && image.opaque();
        cells.push_back({.image = std::move(image), .extruded = extruded, .solid = solid});
        return cells.size() - 1;
    }

    std::vector<stbrp_rect> rects_of_cells(bool solid) const {
        std::vector<stbrp_rect> rects;
        // The id is the index in `cells`, by which draw_page finds the cell again, so skipped
        // cells count too.
        for (int id = 0; const Cell& cell : cells) {
            if (cell.solid == solid)
                rects.push_back({id, cell.image.width + 2 * gutter, cell.image.height + 2 * gutter, 0, 0, 0});
            ++id;
        }
        return rects;
    }

    // Takes from `waiting` what fits on one roughly square page.
    static std::vector<stbrp_rect> fill_page(std::vector<stbrp_rect>& waiting, int side) {
        double area = 0;
        for (const stbrp_rect& rect : waiting) area += double(rect.w) * rect.h;
        const int widest = std::ranges::max(waiting, {}, &stbrp_rect::w).w;
        const int tallest = std::ranges::max(waiting, {}, &stbrp_rect::h).h;
        // Ten rectangles of 100 by 100 have an area of 100000, so the page is 316 wide and takes
        // three in a row. One that is 1500 wide makes the page 1500 wide. The height may go up to
        // `side`, as the packing leaves gaps; draw_page cuts off what stays unused.
        const int width = std::max(widest, std::min(side, int(std::sqrt(area))));

        // With as many nodes as the page has columns, stb_rect_pack need not round widths up.
        std::vector<stbrp_node> nodes(width);
        stbrp_context packer;
        stbrp_init_target(&packer, width, std::max(tallest, side), nodes.data(), width);
        stbrp_pack_rects(&packer, waiting.data(), int(waiting.size()));

        // The packer marks its results in `waiting` itself. What did not fit stays there for the
        // next page.
        std::vector<stbrp_rect> placed = waiting;
        std::erase_if(placed, [](const stbrp_rect& rect) { return rect.was_packed == 0; });
        std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed != 0; });
        return placed;
    }

    Image draw_page(const std::vector<stbrp_rect>& placed, int number, bool solid) {
        int width = 0;
        int height = 0;
        for (const stbrp_rect& rect : placed) {
            width = std::max(width, rect.x + rect.w);
            height = std::max(height, rect.y + rect.h);
        }
        // SDL copies rows of an even width past the cache, just when the next sprite needs them there.
        if (solid && width % 2 == 0) ++width;
        Image page(width, height);
        // Makes the gaps between cells and the added column opaque as well.
        if (solid) std::ranges::fill(page.pixels, opaque_black);
        for (const stbrp_rect& rect : placed) {
            Cell& cell = cells[rect.id];
            cell.page = number;
            cell.x = rect.x + gutter;
            cell.y = rect.y + gutter;
            draw_cell(cell, page);
        }
        return page;
    }

    static void draw_cell(const Cell& cell, Image& page) {
        const Image& image = cell.image;
        // An empty image has no edge to repeat, and the clamp below would get an upper bound of
        // -1. Without a rim the gutter keeps the page's own colour.
        const int rim = cell.extruded && !image.pixels.empty() ? gutter : 0;
        // For an extruded image 16 wide, x runs from -1 to 16; the clamp reads column 0 for -1 and
        // column 15 for 16.
        for (int y = -rim; y < image.height + rim; ++y)
            for (int x = -rim; x < image.width + rim; ++x)
                page.at(cell.x + x, cell.y + y) =
                    image.at(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
    }

    std::vector<Cell> cells;
    std::vector<AtlasEntry> entries;
};

} // namespace

void write_sheet(const ArtFile& file, int scale, const std::filesystem::path& folder) {
    Sheet sheet;
    for (const SpriteArt& sprite : file.sprites) sheet.add(file, sprite, scale);

    // The sheet's name may hold folders, so it is the parent of the whole stem that gets created.
    const std::filesystem::path stem = folder / file.sheet;
    std::filesystem::create_directories(stem.parent_path());
    // Packing must come before the atlas, which reads the positions set here. The side grows with
    // the scale, to 2048 at scale 2.
    for (int number = 0; const Image& page : sheet.pack(page_side * scale))
        page.write_png(stem.string() + "." + std::to_string(number++) + ".png");
    write_file(stem.string() + ".atlas", sheet.atlas());
}

} // namespace sorvane::bake
