/*
 * Checks recorded playthroughs and prints one line per fault, failing the command if there is any.
 * The chosen levels are first turned into a flat list of playthroughs; workers then take entries
 * from it, and each result goes into the slot of the same index. Printing waits until run_workers
 * has returned, so the output follows the order of the list whatever the number of threads.
 */
#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <iostream>
#include <iterator>

#include "sim/commands/commands.h"
#include "sim/commands/run_options.h"
#include "sim/playthrough.h"
#include "sim/workers.h"

namespace sorvane::sim {
namespace {

// Why the recording does not prove its level to a person, if it does not: first whether it clears the level
// at all, then whether one a few frames early or late would live, and whether he leaps where he cannot see.
std::vector<std::string> faults_of(const Playthrough& playthrough) {
    const std::filesystem::path file = playthrough.file_in(project_folder() / playthroughs_folder);
    if (!std::filesystem::exists(file)) return {"there is no recording"};
    const Inputs inputs = load_inputs(file);
    // A recording that fails here is reported with this fault alone; slack and blind leaps are
    // looked at only in one that replays well.
    if (auto fault = replay_fault(rooms_folder(), playthrough, inputs)) return {std::move(*fault)};
    std::vector<std::string> faults = slack_faults(rooms_folder(), playthrough, inputs);
    std::ranges::move(blind_leaps(rooms_folder(), playthrough, inputs), std::back_inserter(faults));
    return faults;
}

std::vector<Playthrough> chosen_playthroughs(const std::vector<std::string>& levels) {
    RoomLibrary rooms(rooms_folder());
    std::vector<Playthrough> all;
    for (const std::string& level : levels.empty() ? rooms_with_playthroughs(rooms) : levels) {
        // A wrong name throws while the list is still being made, before any recording is replayed
        // or any fault printed.
        if (!has_playthroughs(level)) throw std::runtime_error(level + ": this is not the name of a level");
        for (Playthrough& playthrough : playthroughs_of(open_room(rooms, level)))
            all.push_back(std::move(playthrough));
    }
    return all;
}

void replay(const std::vector<std::string>& levels, unsigned threads) {
    const std::vector<Playthrough> playthroughs = chosen_playthroughs(levels);
    // Sized before the workers start, so the vector does not move under them. Each index is handed
    // out once, so no two threads write the same element and no lock is needed.
    std::vector<std::vector<std::string>> faults(playthroughs.size());
    std::atomic<std::size_t> next = 0;
    run_workers(threads, [&](unsigned, const std::stop_token& stop) {
        for (std::size_t at = next++; at < playthroughs.size() && !stop.stop_requested(); at = next++)
            faults[at] = faults_of(playthroughs[at]);
    });

    bool all_hold = true;
    for (std::size_t at = 0; at < playthroughs.size(); ++at) {
        for (const std::string& fault : faults[at])
            std::cout << playthroughs[at].name << ": " << fault << '\n';
        all_hold = all_hold && faults[at].empty();
    }
    // The faults are printed by now, so this carries no message, just the exit status that main
    // returns.
    if (!all_hold) throw CLI::RuntimeError(failure_status);
}

} // namespace

void add_replay(CLI::App& app) {
    const auto levels = std::make_shared<std::vector<std::string>>();
    const auto threads = std::make_shared<unsigned>();
    CLI::App& command = *app.add_subcommand(
        "replay", "Name the recordings that no longer clear their level, or ask too much of a person");
    command.add_option("LEVEL", *levels, "Without any, every level");
    add_threads_option(command, *threads);
    command.callback([levels, threads] { replay(*levels, *threads); });
}

} // namespace sorvane::sim
