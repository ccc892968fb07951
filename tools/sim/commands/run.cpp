/*
 * Plays a room without a window for a set number of frames and writes JSON to standard output, one
 * object per line, with the summary last. Kinds, inputs and shots are checked before the
 * simulation is built, so a mistake in them costs no run. Each pass of the loop steps once, then
 * traces, then takes the shots due at the new frame count.
 */
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>

#include "game/game.h"
#include "platform/sdl/png.h"
#include "platform/world/kind_registry.h"
#include "sim/commands/commands.h"
#include "sim/commands/run_options.h"
#include "sim/parse.h"

namespace sorvane::sim {
namespace {

using Json = nlohmann::ordered_json;
using Shots = std::multimap<long long, std::string>; // files by frame

struct RunArguments {
    Setup setup;
    std::string inputs;
    std::optional<long long> frames;
    std::vector<std::string> traced;
    std::vector<std::string> shots;
};

Shots parse_shots(const std::vector<std::string>& texts, long long last_frame) {
    Shots shots;
    for (const std::string& text : texts) {
        const auto [frame_text, file] = split(text, '=');
        // Text that is no number becomes -1, and so meets the same error as a negative frame.
        const long long frame = parse_number<long long>(frame_text).value_or(-1);
        if (frame < 0 || file.empty())
            throw std::runtime_error("--shot: '" + text + "' is not FRAME=OUT.png");
        // The last frame itself is allowed: in a run of 100 frames, 100 passes and 101 is refused,
        // as the loop would end without taking it.
        if (frame > last_frame) throw std::runtime_error("--shot: '" + text + "' comes after the run's end");
        shots.emplace(frame, file);
    }
    return shots;
}

void take_shots(const Simulation& run, const Shots& shots) {
    // The range holds every file asked for at this frame, and is empty on the others, so nothing
    // is drawn then.
    for (auto [shot, end] = shots.equal_range(run.frames()); shot != end; ++shot)
        write_png(run.world().draw(), find_asset_folder(), shot->second);
}

void print(const Json& line) {
    // An indent of -1 keeps the object on one line. With the replace handler, bytes that are not
    // valid UTF-8 are substituted, where the default would throw.
    std::cout << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

void trace(const Simulation& run, const std::vector<std::string>& kinds) {
    if (kinds.empty()) return;
    for (const Instance* instance : run.world().instances()) {
        if (std::ranges::find(kinds, instance->kind_name()) == kinds.end()) continue;
        print({{"frame", run.frames()},
               {"kind", instance->kind_name()},
               {"x", instance->x},
               {"y", instance->y},
               {"hspeed", instance->hspeed},
               {"vspeed", instance->vspeed},
               {"sprite", instance->sprite_index ? instance->sprite_index->name : ""}});
    }
}

void print_summary(const Simulation& run) {
    const GameState& game = game_of(run.world());
    std::ostringstream state;
    // Kept as text, padded with zeros to 16 hex digits, because many JSON readers hold numbers as
    // doubles and would round a whole number above 2^53.
    state << std::hex << std::setw(16) << std::setfill('0') << run.world().hash();
    print({{"frames", run.frames()},
           {"room", run.world().room_name()},
           {"deaths", run.deaths()},
           {"highest_level", game.highest_level},
           {"stars", game.stars_list},
           {"achievements", run.stand_ins().achievements()},
           {"state", state.str()}});
}

void run_room(const RunArguments& arguments) {
    for (const std::string& kind : arguments.traced) {
        if (!game_kinds().find(kind)) throw std::runtime_error("--trace: unknown kind '" + kind + "'");
    }
    const Inputs inputs = arguments.inputs.empty() ? Inputs{} : load_inputs(arguments.inputs);
    // --frames wins over the length of the inputs, so a run may stop before they end or go on
    // after them.
    const long long last_frame = arguments.frames.value_or(length_of(inputs));
    const Shots shots = parse_shots(arguments.shots, last_frame);

    Simulation run(rooms_folder(), arguments.setup, inputs);
    // Catches shots of the room before its first step, which the loop would miss.
    take_shots(run, shots);
    while (run.frames() < last_frame) {
        run.step();
        trace(run, arguments.traced);
        take_shots(run, shots);
    }
    print_summary(run);
}

} // namespace

void add_run(CLI::App& app) {
    const auto arguments = std::make_shared<RunArguments>();
    CLI::App& command =
        *app.add_subcommand("run", "Step the game without a window and print what became of it");
    add_setup_options(command, arguments->setup);
    command.add_option("INPUTS", arguments->inputs, "A file of inputs");
    command.add_option("--frames", arguments->frames, "Step exactly so many frames")
        ->check(CLI::Range(0, INT_MAX));
    // One value for each --trace, or else it would also swallow the INPUTS word that may follow
    // it.
    command.add_option("--trace", arguments->traced, "Print this kind after every frame")
        ->allow_extra_args(false);
    command.add_option("--shot", arguments->shots, "FRAME=OUT.png")->allow_extra_args(false);
    command.callback([arguments] { run_room(*arguments); });
}

} // namespace sorvane::sim
