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
// The same without the room and the save.
void add_start_options(CLI::App& command, Setup& setup);

// A seed, from 0 to 2^64-1; a number outside them is refused rather than wrapped or clamped.
void add_seed_option(CLI::App& command, const std::string& name, std::uint64_t& seed,
                     const std::string& description);

// --threads, from 1 to 256, on every core unless it is given.
void add_threads_option(CLI::App& command, unsigned& threads);

std::filesystem::path rooms_folder();
// The project's own folder, which holds assets/ and tests/.
std::filesystem::path project_folder();

} // namespace sorvane::sim
