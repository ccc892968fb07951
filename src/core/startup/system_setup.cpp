/*
 * Prepares storage, controllers and network services once at launch, as the platform needs. Phones
 * and the Switch get their settings file created if it is missing, the Switch its controller
 * setup, and a PlayStation its network library and trophies.
 */
#include "core/startup/system_setup.h"

#include "core/game_state.h"
#include "platform/ini.h"
#include "platform/input/input.h"
#include "platform/services/services.h"

namespace sorvane {
namespace {

constexpr std::string_view platform_file = "Sorvane.ini";
constexpr std::string_view fallback_platform_file = "options.ini";

constexpr ControllerSupport switch_controllers{
    .style_mask = 0b11111, // handheld, Pro Controller, and Joy-Cons paired, left and right
    .joy_con_hold_type = 1,
    .handheld_activation_mode = 0,
    .single_player_only = true,
};

NetworkTitle network_title(const Ini& ini) {
    // A missing key gives an empty string.
    const auto value = [&](std::string_view key) { return std::string(ini.find("PS4", key).value_or("")); };
    return {value("nptitleid"), value("nptitlesecret"), value("nptitlepassphrase")};
}

void set_up_playstation(bool ps5, const Services& services, const Input& input) {
    auto settings = services.storage->read_now(platform_file);
    // The second file is read only when the first gives nothing.
    if (!settings) settings = services.storage->read_now(fallback_platform_file);
    if (!settings) services.system->debug_log("Unable to find system ini file, bailing!");
    // A PS5 goes on without a file because it never reads the settings. For the others this return
    // is what makes the dereference of `settings` below valid.
    if (!settings && !ps5) return;

    services.system->debug_log("Preparing the network library");
    services.playstation->load_network_modules();
    if (!ps5) services.playstation->start_network(network_title(Ini(*settings)));
    for (int pad = 0; pad < pad_slots; ++pad) {
        // Only pads connected at this moment are set up; one plugged in later is not seen here.
        if (input.connected(pad)) services.playstation->set_up_trophies(pad);
    }
}

} // namespace

void set_up_system(const GameState& game, const Services& services, const Input& input) {
    const bool on_switch = game.console_mode == ConsoleMode::switch_console;
    if (game.mobile || on_switch) services.storage->create_if_missing(platform_file);
    if (on_switch) services.switch_console->set_up_controllers(switch_controllers);
    if (game.console_mode == ConsoleMode::playstation) set_up_playstation(game.ps5, services, input);
}

} // namespace sorvane
