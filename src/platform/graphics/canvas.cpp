/*
 * Records drawing as a list of commands in a picture instead of painting at once. Positions go
 * through `in_view`, and sprites and rectangles that cannot show are dropped before they are
 * stored. Backdrops and text break down into single calls of `sprite`, so they share its culling
 * and frame wrapping. `finish` hands the list over and leaves an empty one for the next picture.
 */
#include "platform/graphics/canvas.h"

#include "platform/graphics/sprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sorvane {
namespace {

// How far a sprite's picture may reach beyond its size.
constexpr double overhang = 32;

// A stretch of one axis.
struct Extent {
    double from;
    double to;

    double reach() const { return std::max(std::abs(from), std::abs(to)); }
    // An extent of -48 to 80 in a view 480 long shows for positions strictly between -80 and 528.
    bool shows(double at, double view_length) const { return at + to > 0 && at + from < view_length; }
};

// A negative scale mirrors the ends, hence the min and max: length 64 and origin 16 give -48 to 80
// at scale 1, and -80 to 48 at scale -1.
Extent extent_about_origin(int length, int origin, double scale) {
    const double start = (-origin - overhang) * scale;
    const double end = (length - origin + overhang) * scale;
    return {std::min(start, end), std::max(start, end)};
}

bool shows(const Sprite& sprite, Vec2 at, const Look& look, Vec2 view) {
    if (look.alpha <= 0 || look.xscale == 0 || look.yscale == 0) return false;
    Extent across = extent_about_origin(sprite.width, sprite.origin_x, look.xscale);
    Extent down = extent_about_origin(sprite.height, sprite.origin_y, look.yscale);
    if (look.angle != 0) {
        // A circle through the furthest corner holds the sprite at any angle. It may keep one that
        // is just out of view, but does not drop one for its rotation.
        const double radius = std::hypot(across.reach(), down.reach());
        across = down = {-radius, radius};
    }
    return across.shows(at.x, view.x) && down.shows(at.y, view.y);
}

// The copies of a backdrop along one axis.
struct Copies {
    double first;
    int count;
};

Copies copies_filling(double view_start, double view_length, double at, int origin, int length) {
    // `first` is where the first copy's origin goes, and its near edge lies at or before the
    // view's start. For a view from 100 to 300, with `at` and origin 0 and length 64, it is 64,
    // and 4 copies reach 320. `floor` keeps this right for negative offsets, where truncation
    // would leave a gap.
    const double first = at + std::floor((view_start - (at - origin)) / length) * length;
    return {first, static_cast<int>(std::ceil((view_start + view_length - (first - origin)) / length))};
}

// Whole pixels, so that centred text stays crisp.
template <class Alignment>
double lead_of(Alignment alignment, double length) {
    // An alignment of value 0 shifts nothing, 1 half the length and 2 all of it; half of 33
    // becomes 16.
    return std::floor(length * static_cast<int>(alignment) / 2);
}

} // namespace

Canvas::Canvas(Vec2 view_size) {
    picture_.size = view_size;
}

void Canvas::sprite(const Sprite& sprite, int frame, Vec2 at, const Look& look) {
    if (sprite.frames <= 0 || !shows(sprite, in_view(at), look, size())) return;
    // `%` keeps the sign in C++, so the count is added and wrapped again: frame -1 of 4 gives -1,
    // then 3. The test above rules out a division by zero.
    const int wrapped = (frame % sprite.frames + sprite.frames) % sprite.frames;
    // The command keeps a pointer, so the sprite must outlive the picture.
    picture_.commands.emplace_back(DrawSprite{&sprite, wrapped, in_view(at), look});
}

void Canvas::repeat(const Sprite& sprite, int frame, Vec2 at, bool across, bool down, double alpha) {
    // `copies_filling` divides by these lengths.
    if (sprite.width <= 0 || sprite.height <= 0) return;
    const Copies columns =
        across ? copies_filling(origin_.x, size().x, at.x, sprite.origin_x, sprite.width) : Copies{at.x, 1};
    const Copies rows =
        down ? copies_filling(origin_.y, size().y, at.y, sprite.origin_y, sprite.height) : Copies{at.y, 1};
    for (int row = 0; row < rows.count; ++row) {
        for (int column = 0; column < columns.count; ++column) {
            const Vec2 copy_at{columns.first + column * sprite.width, rows.first + row * sprite.height};
            this->sprite(sprite, frame, copy_at, {.alpha = alpha});
        }
    }
}

void Canvas::rectangle(Vec2 at, Vec2 size, Colour colour, double alpha) {
    const Vec2 corner = in_view(at);
    // The parameter `size` hides the method here, so the view is read from the picture.
    const bool on_view = Extent{0, size.x}.shows(corner.x, picture_.size.x) &&
                         Extent{0, size.y}.shows(corner.y, picture_.size.y);
    if (on_view && alpha > 0) picture_.commands.emplace_back(DrawRectangle{corner, size, colour, alpha});
}

void Canvas::text(const Font& font, std::string_view text, Vec2 at, const TextStyle& style) {
    const Sprite& glyphs = font.sprite();
    const Look look{.xscale = style.scale, .yscale = style.scale, .alpha = style.alpha, .tint = style.tint};
    // Taken from the whole text's height before the loop eats the text away. Adding the glyphs'
    // origin puts their top left corner, not their origin, at the aligned spot.
    double y =
        at.y - lead_of(style.vertical, font.height(text) * style.scale) + glyphs.origin_y * style.scale;
    while (!text.empty()) {
        // Shortens `text` by the line it returns, which is what ends the loop. Each line is then
        // aligned by its own width.
        const std::string_view line = take_line(text);
        double x =
            at.x - lead_of(style.align, font.width(line) * style.scale) + glyphs.origin_x * style.scale;
        for (const int frame : font.frames_of(line)) {
            sprite(glyphs, frame, {x, y}, look);
            x += font.advance(frame) * style.scale;
        }
        y += font.line_height() * style.scale;
    }
}

void Canvas::picture(const Picture& snapshot, Vec2 at) {
    rectangle(at, snapshot.size, colours::black);
    const Vec2 corner = in_view(at);
    const auto moved = [corner](auto command) -> DrawCommand {
        // Snapshot commands are already in view coordinates, so only the corner is added. Those
        // without a position, such as waves and layer marks, pass through unchanged.
        if constexpr (requires { command.at; }) command.at = command.at + corner;
        return command;
    };
    for (const DrawCommand& command : snapshot.commands)
        picture_.commands.push_back(std::visit(moved, command));
}

void Canvas::wave(Wave kind, double time, double offset) {
    picture_.commands.emplace_back(DrawWave{kind, time, offset});
}

void Canvas::begin_layer() {
    picture_.commands.emplace_back(BeginLayer{});
}

void Canvas::end_layer(Wave kind, double time) {
    picture_.commands.emplace_back(EndLayer{{kind, time}});
}

Picture Canvas::finish() {
    // The new picture is built before the swap, so it takes over the present view size.
    return std::exchange(picture_, Picture{size(), {}, false});
}

} // namespace sorvane
