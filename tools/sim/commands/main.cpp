// sorvane-sim: drives the game's world by input alone. docs/sim.md describes it.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

#include "sim/commands/commands.h"

namespace sorvane::sim {
namespace {

int run_command(int argc, char** argv) {
    CLI::App app("Plays, draws and checks Sorvane's rooms.", "sorvane-sim");
    app.require_subcommand(1);
    for (const auto add : {add_run, add_watch, add_picture, add_sheet, add_list, add_check, add_solve,
                           add_join, add_replay, add_fuzz})
        add(app);

    try {
        app.parse(argc, argv);
        return 0;
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::RuntimeError& already_reported) {
        return already_reported.get_exit_code();
    }
}

} // namespace
} // namespace sorvane::sim

int main(int argc, char** argv) {
    int status = 0;
    try {
        status = sorvane::sim::run_command(argc, argv);
    } catch (const std::exception& mistake) {
        std::cerr << mistake.what() << '\n';
        status = sorvane::sim::mistake_status;
    }
    // A full disk shows only here, when what is held back is written: cut short, the output is no success.
    if (!std::cout.flush() || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::cerr << "standard output: cannot be written\n";
        return status == 0 ? sorvane::sim::mistake_status : status;
    }
    return status;
}
