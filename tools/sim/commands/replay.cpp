#include <CLI/CLI.hpp>

#include <iostream>

#include "sim/commands/commands.h"
#include "sim/commands/run_options.h"
#include "sim/playthrough.h"

namespace sorvane::sim {
namespace {

std::optional<std::string> fault_of(const Playthrough& playthrough) {
    const std::filesystem::path file = playthrough.file_in(project_folder() / playthroughs_folder);
    if (!std::filesystem::exists(file)) return "there is no recording";
    return replay_fault(rooms_folder(), playthrough, load_inputs(file));
}

void replay(std::vector<std::string> levels) {
    RoomLibrary rooms(rooms_folder());
    if (levels.empty()) levels = rooms_with_playthroughs(rooms);
    bool all_hold = true;
    for (const std::string& level : levels) {
        if (!has_playthroughs(level)) throw std::runtime_error(level + ": this is not the name of a level");
        for (const Playthrough& playthrough : playthroughs_of(open_room(rooms, level))) {
            const auto fault = fault_of(playthrough);
            if (fault) std::cout << playthrough.name << ": " << *fault << '\n';
            all_hold = all_hold && !fault;
        }
    }
    if (!all_hold) throw CLI::RuntimeError(failure_status);
}

} // namespace

void add_replay(CLI::App& app) {
    const auto levels = std::make_shared<std::vector<std::string>>();
    CLI::App& command = *app.add_subcommand("replay", "Name the recordings that no longer clear their level");
    command.add_option("LEVEL", *levels, "Without any, every level");
    command.callback([levels] { replay(*levels); });
}

} // namespace sorvane::sim
