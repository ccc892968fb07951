#pragma once

#include <filesystem>
#include <optional>

namespace sorvane {

// Where this user's save is kept, made if need be. None if the system offers no such place.
std::optional<std::filesystem::path> find_user_folder();

} // namespace sorvane
