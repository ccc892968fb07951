/*
 * Finds faults that show in a room's list of placements alone, without building or running
 * anything. It counts the objects a level must have, matches numbered blocks, doors and hatches
 * with the switches that work them, and checks that each camera set in use has enough boundary
 * markers. The checks append to one list, in that order, and an empty list means that none found a
 * fault.
 */
#include <algorithm>

#include "core/camera/camera_markers.h"
#include "platform/world/room.h"
#include "sim/checks/level_check.h"

namespace sorvane::sim {
namespace {

// A kind that does nothing unless one of its switches has the same number.
struct Wiring {
    std::string_view target;
    std::string_view target_number;
    // One placement of any of these kinds is enough.
    std::vector<std::string_view> switches;
    std::string_view switch_number;
};

// The lookup takes the first row whose target matches, so a kind needs a single row that holds all
// its switches.
const Wiring wirings[] = {
    {"locked_block", "lock_number", {"key"}, "key_number"},
    {"button_block",
     "button_number",
     {"button", "timer_button", "boss_button", "big_button"},
     "button_number"},
    {"timer_block", "button_number", {"timer_button"}, "button_number"},
    {"danger_door", "button_number", {"timer_button"}, "button_number"},
    {"upside_danger_door", "button_number", {"timer_button"}, "button_number"},
    {"rocket_hatch", "button_number", {"timer_button"}, "button_number"},
    {"balloon_hatch", "button_number", {"timer_button"}, "button_number"},
};

// Reads a number that the placement overrides. An override of 3.0 gives 3, and a tunable that is
// not overridden gives `unless_set`, which must therefore equal the kind's own default.
int number_of(const Placement& placement, std::string_view tunable, int unless_set = 0) {
    const auto found = std::ranges::find(placement.overrides, tunable, &Override::name);
    return found == placement.overrides.end() ? unless_set : static_cast<int>(std::get<double>(found->value));
}

long count(const Room& room, std::string_view kind) {
    return std::ranges::count(room.placements, kind, &Placement::kind);
}

void check_count(const Room& room, const std::string& kind, int wanted, Faults& faults) {
    if (const long found = count(room, kind); found != wanted)
        faults.push_back(room.name + ": needs " + std::to_string(wanted) + " " + kind + ", has " +
                         std::to_string(found));
}

bool has_switch(const Room& room, const Wiring& wiring, int number) {
    // In a level whose number is a multiple of `levels_per_world`, a locked block with the number
    // 0 needs no key among the placements. One with the number 1 still does.
    const bool boss_drops_it =
        wiring.target == "locked_block" && number == 0 && level_number_of(room.name) % levels_per_world == 0;
    return boss_drops_it || std::ranges::any_of(room.placements, [&](const Placement& other) {
               return std::ranges::count(wiring.switches, other.kind) > 0 &&
                      number_of(other, wiring.switch_number) == number;
           });
}

// Kinds outside the table pass at once. The message names just the first switch of the row, though
// any of them would do: an unmatched button_block is reported as having no button.
void check_wiring(const Room& room, const Placement& placement, Faults& faults) {
    const Wiring* wiring = std::ranges::find(wirings, placement.kind, &Wiring::target);
    if (wiring == std::end(wirings)) return;
    const int number = number_of(placement, wiring->target_number);
    if (has_switch(room, *wiring, number)) return;
    faults.push_back(place_in(room, placement.position) + placement.kind + " has no " +
                     std::string(wiring->switches.front()) + " with the number " + std::to_string(number));
}

// For set 2 this counts the placements of kind "camera2_boundary": none or one is a fault, two or
// more pass.
void check_camera_set(const Room& room, int set, const std::string& place, Faults& faults) {
    const std::string marker = "camera" + std::to_string(set) + "_boundary";
    if (count(room, marker) < 2)
        faults.push_back(place + "camera set " + std::to_string(set) + " needs at least two of " + marker);
}

} // namespace

Faults cast_faults(const Room& room) {
    Faults faults;
    check_count(room, "start_point", 1, faults);
    check_count(room, "baby", 1, faults);
    check_count(room, "collectable_star", has_star(level_number_of(room.name)) ? 1 : 0, faults);
    // Set 1 is required even in a room without any camera swap.
    check_camera_set(room, 1, room.name + ": ", faults);
    for (const Placement& placement : room.placements) {
        check_wiring(room, placement, faults);
        if (placement.kind != CameraSwap::name) continue;
        // A swap that doesn't override its number uses the default of a freshly made CameraSwap,
        // so the check follows the class if that default changes.
        const int set = number_of(placement, "camera_number", CameraSwap().camera_number);
        check_camera_set(room, set, place_in(room, placement.position), faults);
    }
    return faults;
}

} // namespace sorvane::sim
