#pragma once

#include "bake/art_file.h"
#include "bake/image.h"

#include <librsvg/rsvg.h>

namespace sorvane::bake {

// One frame, cropped to what it covers. `dx` and `dy` lead from the origin to its top-left corner.
struct Picture {
    Image image;
    int dx = 0;
    int dy = 0;
};

// Renders the frames of one sprite.
class Painter {
public:
    Painter(const ArtFile& file, const SpriteArt& sprite);

    Picture paint(std::size_t frame, int scale) const;

    // How far a font's glyph moves the pen.
    int advance(std::size_t glyph) const;

private:
    double width_of(const std::string& id) const;
    void check(bool succeeded, GError* error) const;

    const ArtFile& file;
    const SpriteArt& sprite;
    Area canvas; // relative to the origin
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document{nullptr, g_object_unref};
};

} // namespace sorvane::bake
