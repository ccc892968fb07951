/*
 * Registers the `check` command, which prints each fault to standard error and ends with
 * `mistake_status` if there was any.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "sim/checks/room_check.h"
#include "sim/commands/commands.h"
#include "sim/commands/run_options.h"

namespace sorvane::sim {
namespace {

void check(std::vector<std::string> rooms) {
    if (rooms.empty()) rooms = RoomLibrary(rooms_folder()).names();
    bool sound = true;
    for (const std::string& room : rooms) {
        for (const std::string& fault : faults_of(rooms_folder(), room)) {
            std::cerr << fault << '\n';
            sound = false;
        }
    }
    // Thrown only after the last room, so that one run reports the faults of all of them.
    if (!sound) throw CLI::RuntimeError(mistake_status);
}

} // namespace

void add_check(CLI::App& app) {
    // Shared with the callback, which runs after this function has returned.
    const auto rooms = std::make_shared<std::vector<std::string>>();
    CLI::App& command = *app.add_subcommand("check", "Load rooms and report what is wrong with them");
    command.add_option("ROOM", *rooms, "Names or .tmx files; without any, every room");
    command.callback([rooms] { check(*rooms); });
}

} // namespace sorvane::sim
