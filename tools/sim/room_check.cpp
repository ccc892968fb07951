/*
 * Checks a room by building each of its placements and, if all of them can be built, playing its
 * first frame.
 */
#include "sim/room_check.h"

#include "game/game.h"
#include "platform/world/kind_registry.h"
#include "sim/simulation.h"

namespace sorvane::sim {
namespace {

std::vector<std::string> placement_faults(const Room& room) {
    std::vector<std::string> faults;
    for (const Placement& placement : room.placements) {
        // Caught one by one, so that a bad placement does not hide the faults of those after it.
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
        std::vector<std::string> faults = placement_faults(open_room(rooms, room));
        if (faults.empty()) Simulation(rooms_folder, {.room = room}).step();
        return faults;
    } catch (const std::runtime_error& fault) {
        // A room that can't be opened, entered or stepped gives this one fault.
        return {fault.what()};
    }
}

} // namespace sorvane::sim
