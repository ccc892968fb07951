#pragma once

#include <filesystem>
#include <string_view>

#include "platform/world/room.h"

// Reads Tiled maps as docs/rooms.md describes them. A room is named after its file.
// Both throw std::runtime_error with one line that names the file, the line and the mistake.
namespace sorvane {

Room load_room(const std::filesystem::path& file);
Room parse_room(std::string_view tmx, const std::filesystem::path& file);

} // namespace sorvane
