#include "platform/sdl/user_folder.h"

#include "platform/sdl/handles.h"

namespace sorvane {

std::optional<std::filesystem::path> find_user_folder() {
    const sdl::Owned<char, SDL_free> path(SDL_GetPrefPath("", "sorvane"));
    if (!path) return std::nullopt;
    return path.get();
}

} // namespace sorvane
