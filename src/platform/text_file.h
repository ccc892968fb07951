#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace sorvane {

inline constexpr std::size_t mebibyte = 1024 * 1024;

// The whole of a text file that a person or a tool wrote: a room, inputs, hints. Reading stops past `largest`
// bytes, so that a device or a pipe without end is refused as a mistake, not read until memory runs out.
// Throws std::runtime_error in one line that names the file; `what` says what it should have held ("a room").
std::string read_text_file(const std::filesystem::path& file, std::size_t largest, std::string_view what);

} // namespace sorvane
