#pragma once

#include "platform/graphics/sprite.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sorvane::bake {

struct Frame {
    std::string svg; // drawn with (0, 0) at the sprite's origin
    int hold = 1;
};

struct Glyph {
    char32_t code = 0;
    // Text glyphs are measured: `probe` is the glyph between two bars. Drawn ones have none.
    std::string probe;
    std::optional<int> advance;
};

struct Font {
    std::vector<Glyph> glyphs; // one for each frame
    std::string bars;          // the two bars with nothing between them
    int spacing = 0;
};

struct SpriteArt {
    std::string name;
    int width = 0;
    int height = 0;
    int origin_x = 0;
    int origin_y = 0;
    SpriteBox box;
    double fps = 0;
    bool clip = false;
    std::vector<Frame> frames;
    std::optional<Font> font;

    int frame_count() const;
};

// One SVG file of sprites, in the format of docs/sprites.md.
struct ArtFile {
    std::string sheet;                          // its path under the art folder, without ".svg"
    std::vector<std::filesystem::path> sources; // the file itself, then all it includes
    std::string parts;                          // the styles and definitions its frames can use
    std::vector<SpriteArt> sprites;
};

// Throws std::runtime_error with one line that names the file and the place.
ArtFile read_art_file(const std::filesystem::path& path);

// The art files under a folder, in order of name.
std::vector<std::filesystem::path> art_files_under(const std::filesystem::path& folder);

} // namespace sorvane::bake
