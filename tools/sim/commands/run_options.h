#pragma once

#include <string>

#include "platform/sdl/asset_folder.h"
#include "sim/simulation.h"

namespace CLI {
class App;
}

namespace sorvane::sim {

// The ROOM argument, and the options that say how a run starts.
void add_setup_options(CLI::App& command, Setup& setup);

inline std::filesystem::path rooms_folder() {
    return find_asset_folder() / "rooms";
}

} // namespace sorvane::sim
