/*
 * Drives storage as a small state machine that is polled from run(). While an operation is in
 * flight nothing else starts; once its answer comes, it is applied and the next operation starts
 * in the same call. A load goes first, and a save goes out only when no unreadable file is in the
 * way, otherwise that file is set aside before it. file_in_the_way carries this from the end of a
 * load to the next save.
 */
#include "core/system/save_pump.h"

#include "core/system/gains.h"
#include "core/system/save_file.h"
#include "platform/services/services.h"

namespace sorvane {
namespace {

constexpr SaveGroup loading_group{.name = "asyncsavegroup", .slot_title = "Sorvane"};
constexpr SaveGroup saving_group{.name = loading_group.name,
                                 .slot_title = loading_group.slot_title,
                                 .slot_size = 1,
                                 .subtitle = "Save game file"};

std::string_view outcome(StorageOperation operation, StorageStatus status) {
    switch (status) {
    case StorageStatus::missing: return "no save file";
    case StorageStatus::unreadable: return "slot contained corrupt data";
    case StorageStatus::cancelled: return "user cancelled operation";
    case StorageStatus::out_of_space: return "out of space on device";
    case StorageStatus::failed: return "storage failed";
    case StorageStatus::done: break;
    }
    if (operation == StorageOperation::set_aside) return "damaged save file set aside.";
    return operation == StorageOperation::save ? "save complete." : "load complete.";
}

} // namespace

void SavePump::run(GameState& game, const Services& services) {
    if (in_flight) {
        const auto answer = services.storage->poll(*in_flight);
        if (!answer) return;

        services.system->debug_log(outcome(in_flight->operation, answer->status));
        // awaits() looks at in_flight, so the ticket may be cleared only after both of these
        // checks.
        if (awaits(StorageOperation::load)) finish_load(*answer, game, services);
        if (awaits(StorageOperation::set_aside)) finish_setting_aside(answer->status);
        in_flight.reset();
    }
    start_next(game, services);
}

// A request flag is cleared as its operation starts, so a request made during the operation is
// kept for afterwards. Setting a file aside leaves try_to_save set, and the save follows once that
// has succeeded.
void SavePump::start_next(const GameState& game, const Services& services) {
    if (try_to_load) {
        try_to_load = false;
        services.system->debug_log("loading...");
        services.storage->open_group(loading_group);
        in_flight = services.storage->load(save_file_name);
    } else if (try_to_save && file_in_the_way) {
        // What could not be read may still be the player's progress: it is kept aside, never saved over.
        in_flight = services.storage->set_aside(save_file_name);
    } else if (try_to_save) {
        try_to_save = false;
        services.system->debug_log("saving...");
        services.storage->open_group(saving_group);
        in_flight = services.storage->save(save_file_name, write_save(game));
        if (game.console_mode == ConsoleMode::switch_console) services.switch_console->commit_save_data();
    }
}

void SavePump::finish_load(const StorageAnswer& answer, GameState& game, const Services& services) {
    if (answer.status != StorageStatus::done) {
        // The game keeps its values after a failed load. Only a missing file leaves nothing to
        // protect; even a cancelled load counts as a file in the way.
        file_in_the_way = answer.status != StorageStatus::missing;
        return;
    }
    file_in_the_way = read_save(answer.bytes, game) == SaveCondition::damaged;
    apply_sound_settings(game, *services.audio);
}

void SavePump::finish_setting_aside(StorageStatus status) {
    // A file that has gone missing cannot be overwritten, so that outcome clears the way just as
    // success does.
    file_in_the_way = status != StorageStatus::done && status != StorageStatus::missing;
    if (file_in_the_way) try_to_save = false; // like any failed save, it waits for the next request
}

} // namespace sorvane
