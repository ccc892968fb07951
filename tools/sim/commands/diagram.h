#pragma once

#include <span>

#include "bake/image.h"
#include "platform/graphics/picture.h"

namespace sorvane {
class Instance;
}

namespace sorvane::sim {

// A picture of part of a room, with a designer's notes drawn over it. Notes are placed in room coordinates.
class Diagram {
public:
    // Throws if there is no drawing so much: ask before making the picture.
    static void require_drawable(Vec2 size, double scale);

    Diagram(const Picture& picture, Vec2 corner, double scale);

    // Its collision box and position; an invisible one is named too.
    void mark(const Instance& instance);
    // Positions on consecutive frames.
    void trail(std::span<const Vec2> positions);
    void spots(std::span<const Vec2> positions, Colour colour);
    // Tile numbers along the top and left edges.
    void rulers();

    void save(const std::filesystem::path& png) const { image_.write_png(png); }

private:
    Vec2 on_image(Vec2 in_room) const { return (in_room - corner_) * scale_; }
    void paint(const Picture& picture);
    void set_colour(Colour colour);
    void dot(Vec2 at, double radius);
    void label(const std::string& text, Vec2 at, Colour colour);

    Vec2 corner_;
    Vec2 size_;
    double scale_;
    bake::Image image_;
    bake::Cairo cairo_;
};

} // namespace sorvane::sim
