#include "platform/sdl/user_folder.h"

#include <cstdlib>

#include "platform/sdl/handles.h"

namespace sorvane {

std::optional<std::filesystem::path> find_user_folder() {
    // The desktop's rule counts an empty or relative XDG_DATA_HOME as unset. SDL takes it as it stands, which
    // would keep the save in /sorvane, or in whatever folder the game was started from.
    if (const char* data_home = std::getenv("XDG_DATA_HOME");
        data_home != nullptr && !std::filesystem::path(data_home).is_absolute()) {
        unsetenv("XDG_DATA_HOME");
    }
    const sdl::Owned<char, SDL_free> path(SDL_GetPrefPath("", "sorvane"));
    if (!path) return std::nullopt;
    return path.get();
}

} // namespace sorvane
