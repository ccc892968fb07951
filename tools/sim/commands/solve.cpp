/*
 * Searches for inputs that clear a room and prints them as text. Any beginning is played first,
 * and the search starts from the world it leaves; the moves found are trimmed, drawn if asked, and
 * finished into a recording. Progress and outcome go to standard error, which leaves standard
 * output to the inputs alone. A search that finds nothing still draws its picture before it ends
 * with a failure status.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "core/hero/tovrik.h"
#include "sim/commands/commands.h"
#include "sim/commands/room_diagram.h"
#include "sim/commands/run_options.h"
#include "sim/parse.h"
#include "sim/person/slack.h"
#include "sim/solver/landmarks.h"
#include "sim/solver/polish.h"
#include "sim/solver/search.h"

namespace sorvane::sim {
namespace {

constexpr int not_found_status = 1;
constexpr double trimming_time = 4; // seconds
constexpr double widest_picture = 3200;

struct SolveArguments {
    Setup setup;
    SearchOptions search{.improving_time = 2};
    std::string hints;
    std::string beginning;
    std::string picture;
    bool no_star = false;
};

// A finite number of seconds above 0: under "nan", the time would never be up.
double parse_time_limit(const std::string& text) {
    const double seconds = parse_number<double>(text).value_or(0);
    // Negated on purpose: nan compares false with everything, so this refuses it together with 0,
    // negatives and text that is no number.
    if (!(seconds > 0))
        throw std::runtime_error("--time-limit: '" + text + "' is not a number of seconds above 0");
    return seconds;
}

void report(const SearchProgress& progress) {
    std::cerr << round_down(progress.seconds) << " s: " << progress.frames << " frames, "
              << progress.situations << " situations, furthest at tile "
              << round_down(progress.furthest.x / tile_size) << ','
              << round_down(progress.furthest.y / tile_size);
    if (progress.wins_too_tight > 0)
        std::cerr << "; " << progress.wins_too_tight
                  << " ways to the child too tight for a person, the latest at " << progress.tightest_win;
    std::cerr << '\n';
}

void draw_search(const World& start, const SearchResult& result, const std::string& png) {
    std::vector<Vec2> trail;
    World world = start;
    // The search gives moves, not places, so they are played again on a copy of the start. Each is
    // held for frames_per_move frames, and every frame adds a point.
    for (const Move move : result.moves) {
        for (int frame = 0; frame < frames_per_move; ++frame) {
            world.step(move.held());
            trail.push_back(world.first<Tovrik>()->position());
        }
    }

    // Half size at most, and less where the longer side would pass 3200: a room 12800 wide is
    // drawn at 0.25, while one 4000 wide would fit at 0.8 and is held to 0.5.
    const double scale = std::min(0.5, widest_picture / std::max(start.room_width(), start.room_height()));
    Diagram diagram = room_diagram(start, whole_room(start), scale);
    diagram.spots(result.visited, {40, 90, 255});
    diagram.spots(result.deaths, {255, 30, 30});
    diagram.trail(trail);
    diagram.rulers();
    diagram.save(png);
}

void solve(SolveArguments arguments) {
    const Setup& setup = arguments.setup;
    const InputsFile beginning =
        arguments.beginning.empty() ? InputsFile{} : read_inputs_file(arguments.beginning);
    Simulation run(rooms_folder(), setup, beginning.inputs);
    while (!run.finished()) run.step();
    const World& start = run.world();

    SearchOptions& options = arguments.search;
    // The star is asked for only in normal mode, without the checkpoint, and where star_of finds
    // one in the world the search starts from.
    options.wants_star =
        !arguments.no_star && setup.mode == Mode::normal && !setup.checkpoint && star_of(start);
    options.report = report;
    options.slack = slack_needed(setup.mode);
    options.leaps_in_view = true;
    if (!arguments.hints.empty()) options.hints = load_hints(arguments.hints);

    SearchResult result = search(start, options);
    // Trimming gets the same demands for star, slack and view as the search, so that a shorter way
    // is held to them too.
    if (result.found)
        result.moves = trim(start, result.moves, options.wants_star, options.slack, trimming_time,
                            options.leaps_in_view);
    if (!arguments.picture.empty()) draw_search(start, result, arguments.picture);
    report(result.progress);

    // Moves that were found may still give no recording, hence the two messages below.
    const auto recording = result.found ? finish(start, result.moves) : std::nullopt;
    if (!recording) {
        std::cerr << start.room_name() << (result.found ? ": the level does not end\n" : ": no way found\n");
        throw CLI::RuntimeError(not_found_status);
    }
    // The beginning counts as well: 300 frames played first and 900 to the goal give the time of
    // 1200.
    std::cerr << start.room_name() << ": reaches the child after "
              << (run.frames() + recording->frames_to_goal) / frames_per_second << " s\n";
    // The search started where the beginning ended, so its text goes first; the found inputs alone
    // would not fit the room's start.
    if (!arguments.beginning.empty()) std::cout << beginning.text << '\n';
    std::cout << format_inputs(recording->inputs);
}

} // namespace

void add_solve(CLI::App& app) {
    const auto arguments = std::make_shared<SolveArguments>();
    CLI::App& command = *app.add_subcommand("solve", "Search for inputs that clear a room");
    add_setup_options(command, arguments->setup);
    // The limit is a reference into the shared arguments, which live on because the command's
    // callback below holds them.
    command.add_option_function<std::string>(
        "--time-limit",
        [&limit = arguments->search.time_limit](const std::string& text) { limit = parse_time_limit(text); },
        "Seconds");
    add_threads_option(command, arguments->search.threads);
    add_seed_option(command, "--search-seed", arguments->search.seed, "Other luck for the search");
    command.add_option("--hints", arguments->hints, "Places to go through, in order");
    command.add_option("--begin", arguments->beginning, "Inputs to play first");
    command.add_option("--picture", arguments->picture, "Draw where he got to and where he died");
    command.add_flag("--no-star", arguments->no_star, "Do without the star");
    command.callback([arguments] { solve(*arguments); });
}

} // namespace sorvane::sim
