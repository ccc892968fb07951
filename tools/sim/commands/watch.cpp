/*
 * Plays inputs in a window and then lets a person carry on in the same game. The window runs a
 * Screening, whose steps use the given inputs until they are finished and the live ones
 * afterwards, with no restart between.
 */
#include <CLI/CLI.hpp>

#include "platform/sdl/window.h"
#include "sim/commands/commands.h"
#include "sim/commands/run_options.h"

namespace sorvane::sim {
namespace {

struct WatchArguments {
    Setup setup;
    std::string inputs;
};

// Plays the inputs, then hands over to whoever is at the window.
class Screening final : public Playable {
public:
    Screening(const Setup& setup, Inputs inputs, const Services& window)
        : window_(window), run_(rooms_folder(), setup, std::move(inputs), &window_) {}

    void step(const InputFrame& live) override {
        if (run_.finished())
            run_.step(live);
        else
            run_.step();
        if (run_.stand_ins().system.has_quit) window_.system->quit();
    }

    Picture draw() const override { return run_.world().draw(); }

private:
    // Has to stay above run_, which is handed its address: members are built in the order they are
    // declared.
    Services window_;
    Simulation run_;
};

void watch(const WatchArguments& arguments) {
    Inputs inputs = arguments.inputs.empty() ? Inputs{} : load_inputs(arguments.inputs);
    Window window("Sorvane (sim)", find_asset_folder());
    Screening screening(arguments.setup, std::move(inputs), window.services());
    window.run(screening);
}

} // namespace

void add_watch(CLI::App& app) {
    const auto arguments = std::make_shared<WatchArguments>();
    CLI::App& command = *app.add_subcommand("watch", "Play the inputs in a window, then play on yourself");
    add_setup_options(command, arguments->setup);
    command.add_option("INPUTS", arguments->inputs, "A file of inputs");
    command.callback([arguments] { watch(*arguments); });
}

} // namespace sorvane::sim
