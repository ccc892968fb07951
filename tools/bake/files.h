#pragma once

#include <filesystem>
#include <string>

namespace sorvane::bake {

std::string read_file(const std::filesystem::path& path);

// Leaves a file that already holds `text` untouched, so that nothing made from it is rebuilt.
void update_file(const std::filesystem::path& path, const std::string& text);

void write_file(const std::filesystem::path& path, const std::string& text);

} // namespace sorvane::bake
