#pragma once

#include "bake/art_file.h"
#include "bake/svg_source.h"

#include <functional>

namespace sorvane::bake {

// Gives the markup of one child of a sprite as a frame of that sprite.
using Dresser = std::function<std::string(pugi::xml_node)>;

// Fills in a sprite font's frames and glyphs from its template and its drawn glyphs.
void add_font_frames(const SvgSource& source, const std::vector<pugi::xml_node>& children,
                     const std::string& glyphs, const Dresser& dress, SpriteArt& sprite);

} // namespace sorvane::bake
