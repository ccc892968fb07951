/*
 * Registers the `list` command, which looks up its argument in a table of printing functions.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "baked/sounds.h"
#include "baked/sprites.h"
#include "game/game.h"
#include "platform/world/kind_registry.h"
#include "sim/commands/commands.h"
#include "sim/commands/run_options.h"

namespace sorvane::sim {
namespace {

// `name` picks what to print of each thing. `std::invoke` accepts a pointer to a member, such as
// `&Sprite::name`, as well as a function; by default the thing itself is printed.
template <class Range, class Name = std::identity>
void print(const Range& things, Name name = {}) {
    for (const auto& thing : things) std::cout << std::invoke(name, thing) << '\n';
}

// The keys are also the words the command accepts, so a new entry needs no other change.
const std::map<std::string, void (*)()> listings{
    {"kinds", [] { print(game_kinds().names()); }},
    {"sprites", [] { print(all_sprites(), &Sprite::name); }},
    {"sounds", [] { print(all_sounds(), &Sound::name); }},
    {"rooms", [] { print(RoomLibrary(rooms_folder()).names()); }},
};

} // namespace

void add_list(CLI::App& app) {
    const auto what = std::make_shared<std::string>();
    CLI::App& command = *app.add_subcommand("list", "Print names, one a line");
    command.add_option("WHAT", *what)->required()->check(CLI::IsMember(listings));
    // `at` finds its key, since `IsMember` has already refused other words.
    command.callback([what] { listings.at (*what)(); });
}

} // namespace sorvane::sim
