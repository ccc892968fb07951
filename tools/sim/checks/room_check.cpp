/*
 * Checks a room in stages, each relying on the one before: its placements must build before a
 * simulation is started, and only a level gets the level checks. Runtime errors become fault lines
 * too.
 */
#include "sim/checks/room_check.h"

#include "game/game.h"
#include "platform/world/kind_registry.h"
#include "sim/checks/level_check.h"
#include "sim/simulation.h"

namespace sorvane::sim {
namespace {

std::vector<std::string> placement_faults(const Room& room) {
    std::vector<std::string> faults;
    for (const Placement& placement : room.placements) {
        // Caught one by one, so that a bad placement does not hide those after it.
        try {
            game_kinds().build(placement);
        } catch (const std::runtime_error& fault) {
            faults.emplace_back(fault.what());
        }
    }
    return faults;
}

} // namespace

std::vector<std::string> faults_of(const std::filesystem::path& rooms_folder, const std::string& room) {
    try {
        RoomLibrary rooms(rooms_folder);
        if (Faults faults = placement_faults(open_room(rooms, room)); !faults.empty()) return faults;

        const Simulation start(rooms_folder, {.room = room});
        // Other rooms are sound once they have started.
        return is_level(start.world().room_name()) ? level_faults(start.world()) : Faults{};
    } catch (const std::runtime_error& fault) {
        return {fault.what()};
    }
}

} // namespace sorvane::sim
