#pragma once

#include <filesystem>
#include <vector>

namespace sorvane::bake {

// Draws every frame of the art files with its sprite's name. First frames show size, box and origin.
void write_contact_sheet(const std::vector<std::filesystem::path>& art_files, int scale,
                         const std::filesystem::path& png);

} // namespace sorvane::bake
