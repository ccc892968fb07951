/*
 * Defines the options that several commands share and finds the folders they work in. The add
 * functions tie an option to the caller's variable by reference and write to it during the parse,
 * so that variable has to live until the parse is over. Displays and seeds go through parsers
 * here, which throw with the option's name and the text they refused.
 */
#include "sim/commands/run_options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <thread>

#include "sim/parse.h"

namespace sorvane::sim {
namespace {

constexpr unsigned most_threads = 256;

const std::map<std::string, OperatingSystem> platforms{
    {"pc", OperatingSystem::windows},    {"phone", OperatingSystem::android},
    {"xbox", OperatingSystem::xbox_one}, {"ps4", OperatingSystem::ps4},
    {"ps5", OperatingSystem::ps5},       {"switch", OperatingSystem::switch_console},
    {"other", OperatingSystem::other},
};

const std::map<std::string, Mode> modes{
    {"normal", Mode::normal},
    {"hard", Mode::hard},
    {"timer", Mode::timer},
    {"possum", Mode::possum},
};

template <class Value>
void add_choice(CLI::App& command, const std::string& name, const std::map<std::string, Value>& choices,
                Value& value, const std::string& description) {
    // The map is captured by reference and read at parse time, which suits the constants above; a
    // local map would be gone by then. The lookup finds its word, since the IsMember check has
    // already refused the others.
    const auto choose = [&choices, &value](const std::string& word) { value = choices.at(word); };
    command.add_option_function<std::string>(name, choose, description)->check(CLI::IsMember(choices));
}

Vec2 parse_display(const std::string& text) {
    constexpr int largest_side = 8192;
    const auto [width_text, height_text] = split(text, 'x');
    // A side that cannot be parsed becomes 0 and fails the lower limit below. 2400x1080 passes,
    // while 2400x200 is too small and 9000x1080 too large.
    const int width = parse_number<int>(width_text).value_or(0);
    const int height = parse_number<int>(height_text).value_or(0);
    if (std::min(width, height) < 240 || std::max(width, height) > largest_side)
        throw std::runtime_error("--display: '" + text + "' is not a size such as 2400x1080");
    return {static_cast<double>(width), static_cast<double>(height)};
}

} // namespace

std::filesystem::path rooms_folder() {
    return find_asset_folder() / "rooms";
}

// The link has to be resolved before the two steps up, or they would be counted from the build
// tree. Canonical throws if the folder does not exist.
std::filesystem::path project_folder() {
    // In the build tree the rooms are a link to assets/rooms.
    return std::filesystem::canonical(rooms_folder()).parent_path().parent_path();
}

void add_setup_options(CLI::App& command, Setup& setup) {
    command.add_option("ROOM", setup.room, "A room's name, or the path of a .tmx file")->required();
    add_start_options(command, setup);
    command.add_option("--save-dir", setup.save_dir, "Load the save from this folder, and save to it");
}

void add_start_options(CLI::App& command, Setup& setup) {
    add_choice(command, "--platform", platforms, setup.platform, "The kind of machine");
    add_choice(command, "--mode", modes, setup.mode, "The game mode");
    command.add_flag("--checkpoint", setup.checkpoint, "Start as after a death past the checkpoint");
    add_seed_option(command, "--seed", setup.seed, "The seed of all randomness");
    command.add_option_function<std::string>(
        "--display", [&setup](const std::string& text) { setup.display = parse_display(text); },
        "A phone's display, which sets the width of its view");
}

void add_seed_option(CLI::App& command, const std::string& name, std::uint64_t& seed,
                     const std::string& description) {
    // The name is captured by value because this runs at parse time, after the call has returned;
    // the seed is the caller's own variable.
    const auto choose = [name, &seed](const std::string& text) {
        const auto value = parse_number<std::uint64_t>(text);
        if (!value)
            throw std::runtime_error(name + ": '" + text + "' is not a whole number from 0 to 2^64-1");
        seed = *value;
    };
    command.add_option_function<std::string>(name, choose, description);
}

void add_threads_option(CLI::App& command, unsigned& threads) {
    // The default is stored at once, not at parse time. The standard allows a core count of 0 when
    // it is unknown, which the clamp lifts to 1.
    threads = std::clamp(std::thread::hardware_concurrency(), 1U, most_threads);
    command.add_option("--threads", threads, "On every core by default")->check(CLI::Range(1U, most_threads));
}

} // namespace sorvane::sim
