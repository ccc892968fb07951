#pragma once

#include "bake/art_file.h"

namespace sorvane::bake {

// Writes `art/<sheet>.h` for each file, and `baked/sprites.cpp` with all the figures, under `folder`.
// Headers hold names alone, so redrawing a sprite recompiles none of its users.
void write_tables(const std::vector<ArtFile>& files, const std::filesystem::path& folder);

} // namespace sorvane::bake
