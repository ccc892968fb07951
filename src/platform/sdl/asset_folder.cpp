/*
 * Picks the first of two candidate folders that holds a "sheets" directory.
 */
#include "platform/sdl/asset_folder.h"

#include "platform/sdl/handles.h"

namespace sorvane {

std::filesystem::path find_asset_folder() {
    const sdl::Owned<char, SDL_free> base(
        sdl::required(SDL_GetBasePath(), "cannot tell where the program is"));
    const std::filesystem::path beside = base.get();
    // For a program in /usr/bin this is /usr/share/sorvane; the ".." is resolved in the text
    // alone, without looking at the disk.
    const std::filesystem::path in_prefix = (beside / "../share/sorvane").lexically_normal();
    for (const auto& folder : {beside, in_prefix}) {
        if (std::filesystem::is_directory(folder / "sheets")) return folder;
    }
    throw std::runtime_error((in_prefix / "sheets").string() + ": the game's pictures are missing");
}

} // namespace sorvane
