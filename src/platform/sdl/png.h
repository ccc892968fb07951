#pragma once

#include "platform/graphics/picture.h"

#include <filesystem>

namespace sorvane {

// Renders a picture of any size without a display, at 1 or 2 pixels to its one. Failures are thrown as
// one-line std::runtime_errors.
void write_png(const Picture& picture, const std::filesystem::path& asset_folder,
               const std::filesystem::path& file, int density = 1);

} // namespace sorvane
