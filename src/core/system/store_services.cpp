/*
 * Passes achievements to the service that belongs to the current console mode, and runs the PC
 * store's callbacks on each step under Windows.
 */
#include "core/system/store_services.h"

#include "platform/services/services.h"

namespace sorvane {
namespace {

// By achievement number.
constexpr std::string_view pc_store_names[] = {
    "ACH_RORAVU",          "ACH_MECHANIC", "ACH_PIZZA_SLICE", "ACH_POSSUM",      "ACH_DAIKON",
    "ACH_MR_TURTLE_FACTS", "ACH_ZARO",     "ACH_PARTY_TIME",  "ACH_LORD_VIDERA", "ACH_STARS",
};

} // namespace

void SteamGlobal::step() {
    if (game().console_mode == ConsoleMode::windows) world().services().pc_store->run_callbacks();
}

void report_achievement(Achievement achievement, const GameState& game, const Services& services) {
    const int number = static_cast<int>(achievement);
    if (game.console_mode == ConsoleMode::xbox_one) {
        services.xbox->set_achievement_progress(game.active_user, std::to_string(number), 100);
    }
    // Hard mode is reported on Xbox alone, which is why the Xbox call stands above this return.
    if (achievement == Achievement::hard_mode) return;

    if (game.console_mode == ConsoleMode::playstation) {
        services.playstation->unlock_trophy(game.playing_index, number);
    }
    // The number is used as an index unchecked, so the names must keep the order of the enum, and
    // each achievement that gets this far needs one.
    if (game.console_mode == ConsoleMode::windows &&
        !services.pc_store->has_achievement(pc_store_names[number])) {
        services.pc_store->unlock_achievement(pc_store_names[number]);
    }
}

} // namespace sorvane
