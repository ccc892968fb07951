#pragma once

#include <filesystem>

namespace sorvane {

// The folder of sheets, sounds and rooms: the program's own, or else share/sorvane in its prefix. Throws a
// one-line std::runtime_error if there is none.
std::filesystem::path find_asset_folder();

} // namespace sorvane
