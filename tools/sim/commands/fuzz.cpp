/*
 * Plays rooms with random inputs and looks for mishaps. Each run replays part of a recording, if
 * one fits the setup, and goes on at random from there, so that late parts of a room are tried as
 * well. A room stops at its first mishap, and the inputs up to that frame go to standard output
 * while a summary goes to standard error. The random numbers are seeded from the setup and the
 * run's number, so the same arguments give the same inputs.
 */
#include <CLI/CLI.hpp>

#include <cmath>
#include <iostream>

#include "platform/graphics/picture.h"
#include "platform/hash.h"
#include "sim/commands/commands.h"
#include "sim/commands/run_options.h"
#include "sim/fuzz/monkey.h"
#include "sim/fuzz/trial.h"
#include "sim/fuzz/watchman.h"
#include "sim/playthrough.h"

namespace sorvane::sim {
namespace {

constexpr int frames_between_pictures = 7;

struct FuzzArguments {
    std::vector<std::string> rooms;
    Setup setup;
    int runs = 12;
    int frames = 7200;
};

// The recording that starts as this setup does; empty if there is none.
Inputs recording_for(const Room& room, const Setup& setup) {
    for (const Playthrough& way : playthroughs_of(room)) {
        const std::filesystem::path file = way.file_in(project_folder() / playthroughs_folder);
        // Only mode and checkpoint are compared; platform and seed may differ from those of the
        // recording.
        const bool same_start = way.setup.mode == setup.mode && way.setup.checkpoint == setup.checkpoint;
        if (same_start && std::filesystem::exists(file)) return load_inputs(file);
    }
    return {};
}

// Runs set out from points spread along the recording. The first only waits, since restarts hide slow leaks.
Inputs inputs_of_run(int run, const FuzzArguments& arguments, const Inputs& recording) {
    // Returning here also guards the division below: with a single run, `runs - 1` would be zero,
    // but only run 0 exists.
    if (run == 0) return {{.frames = arguments.frames}};
    const Setup& setup = arguments.setup;
    const Hash start = Hash().add(setup.seed).add(setup.room).add(int(setup.platform)).add(int(setup.mode));
    Random random(Hash(start).add(run).value());
    // Each run gets its own slice of the recording. With 12 runs and 1100 recorded frames, run 1
    // leaves it somewhere in frames 0 to 100 and run 11 in 1000 to 1100. Without a recording, they
    // all begin at the start.
    const double along = (run - random.real(0, 1)) / (arguments.runs - 1);
    Inputs inputs = first_frames(recording, std::llround(along * static_cast<double>(length_of(recording))));
    for (const Stretch& stretch : random_inputs(random, arguments.frames, setup.platform))
        inputs.push_back(stretch);
    return inputs;
}

std::optional<Mishap> try_inputs(const Setup& setup, const Inputs& inputs) {
    Simulation run(rooms_folder(), setup, inputs);
    Watchman watchman;
    return run_trial(length_of(inputs), [&] {
        run.step();
        // The picture is thrown away; drawing now and then brings the drawing code into the trial
        // without its cost on each frame.
        if (run.frames() % frames_between_pictures == 0) run.world().draw();
        return watchman.inspect(run.world());
    });
}

// Prints the room's first mishap as an inputs file that repeats it.
bool survives(const FuzzArguments& arguments) {
    const Setup& setup = arguments.setup;
    RoomLibrary rooms(rooms_folder());
    const Inputs recording = recording_for(open_room(rooms, setup.room), setup);
    for (int run = 0; run < arguments.runs; ++run) {
        const Inputs inputs = inputs_of_run(run, arguments, recording);
        const std::optional<Mishap> mishap = try_inputs(setup, inputs);
        if (!mishap) continue;
        std::cerr << setup.room << ": frame " << mishap->frame << ": " << mishap->what << '\n';
        std::cout << "# " << setup.room << ": " << mishap->what << '\n'
                  << format_inputs(first_frames(inputs, mishap->frame)) << std::flush;
        return false;
    }
    return true;
}

// Takes a copy, because the list of rooms and the setup's room are overwritten here.
void fuzz(FuzzArguments arguments) {
    if (arguments.rooms.empty()) arguments.rooms = RoomLibrary(rooms_folder()).names();
    bool all_survive = true;
    for (const std::string& room : arguments.rooms) {
        arguments.setup.room = room;
        // `survives` stands first so that it still runs after a failure; the other way round, `&&`
        // would skip the remaining rooms.
        all_survive = survives(arguments) && all_survive;
    }
    if (!all_survive) throw CLI::RuntimeError(failure_status);
}

} // namespace

void add_fuzz(CLI::App& app) {
    // The options write into this object while parsing and the callback reads it later, so the
    // callback shares its ownership.
    const auto arguments = std::make_shared<FuzzArguments>();
    CLI::App& command =
        *app.add_subcommand("fuzz", "Play at random, and print the inputs of what goes wrong");
    command.add_option("ROOM", arguments->rooms, "Names or .tmx files; without any, every room");
    add_start_options(command, arguments->setup);
    command.add_option("--runs", arguments->runs, "Runs in each room")->check(CLI::Range(1, 1'000'000));
    command.add_option("--frames", arguments->frames, "Frames in each run")->check(CLI::Range(1, 1'000'000));
    command.callback([arguments] { fuzz(*arguments); });
}

} // namespace sorvane::sim
