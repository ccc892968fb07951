/*
 * Finds the sprite groups of an SVG file and reads them.
 */
#pragma once

#include "bake/art_file.h"
#include "bake/svg_source.h"

namespace sorvane::bake {

bool is_sprite(pugi::xml_node node);

std::vector<SpriteArt> read_sprites(const SvgSource& source);

} // namespace sorvane::bake
