#pragma once

#include "bake/art_file.h"

namespace sorvane::bake {

// Writes `<folder>/<sheet>.atlas` and its pages `<folder>/<sheet>.<page>.png`; docs/sprites.md has the
// format.
void write_sheet(const ArtFile& file, int scale, const std::filesystem::path& folder);

} // namespace sorvane::bake
