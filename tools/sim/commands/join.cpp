/*
 * Registers the `join` command, whose callback builds the run from the playthroughs folder and
 * writes it to standard output as it is, adding no line end.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "sim/commands/commands.h"
#include "sim/commands/run_options.h"
#include "sim/playthrough.h"
#include "sim/whole_game.h"

namespace sorvane::sim {

void add_join(CLI::App& app) {
    CLI::App& command =
        *app.add_subcommand("join", "Print one run of the whole game, from the levels' recordings");
    command.callback(
        [] { std::cout << join_whole_game(rooms_folder(), project_folder() / playthroughs_folder); });
}

} // namespace sorvane::sim
