/*
 * Compares the number of configured instances and stored values in each listed room with a fixed
 * table. The test looks up each row's room by name, totals its placements' overrides and reports
 * each total that differs through against(). Failures do not stop the loop, so one run lists every
 * room that is off.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/scene.h"

namespace sorvane {
namespace {

// How many instances each room configures, and with how many values in all. The rooms' own behaviour is
// tested elsewhere; this keeps a tuning pass from quietly adding or dropping one.
struct Stored {
    std::string_view room;
    // Placements with at least one override; those that store none are left out, so this is not
    // the room's whole population.
    int instances;
    // Overrides summed over the room. It cannot be below instances, since each of those brings at
    // least one.
    int values;
};

// The test walks this table and not the rooms, so a room is checked only once it has a row. The
// order of the rows is free.
constexpr Stored stored[] = {
    {"Level1", 1, 2},
    {"Level2", 2, 4},
    {"Level3", 7, 9},
    {"Level4", 7, 17},
    {"Level5", 8, 12},
    {"Level6", 5, 19},
    {"Level7", 3, 6},
    {"Level8", 36, 70},
    {"Level9", 12, 41},
    {"Level10", 7, 12},
    {"Level11", 17, 40},
    {"Level12", 26, 41},
    {"Level13", 32, 56},
    {"Level14", 48, 79},
    {"Level15", 29, 31},
    {"Level16", 10, 36},
    {"Level17", 32, 123},
    {"Level18", 9, 33},
    {"Level19", 64, 112},
    {"Level20", 7, 7},
    {"Level21", 34, 39},
    {"Level22", 10, 17},
    {"Level23", 31, 39},
    {"Level24", 41, 75},
    {"Level25", 23, 35},
    {"Level26", 95, 121},
    {"Level27", 97, 139},
    {"Level28", 35, 44},
    {"Level29", 21, 51},
    {"Level30", 9, 12},
    {"Level31", 13, 36},
    {"Level32", 80, 386},
    {"Level33", 32, 104},
    {"Level34", 25, 100},
    {"Level35", 30, 99},
    {"Level36", 85, 108},
    {"Level37", 19, 33},
    {"Level38", 87, 255},
    {"Level39", 54, 66},
    {"Level40", 7, 9},
    {"Level41", 13, 29},
    {"Level42", 25, 35},
    {"Level43", 66, 86},
    {"Level44", 95, 137},
    {"Level45", 12, 39},
    {"Level46", 30, 68},
    {"Level47", 19, 50},
    {"Level48", 117, 150},
    {"Level49", 84, 111},
    {"Level50", 10, 11},
    {"MapDesert", 1, 1},
    {"MapSewer", 1, 1},
    {"MapPort", 1, 1},
    {"MapSea", 1, 1},
    {"CutsceneSorvaneIntro", 7, 28},
    {"Ending", 14, 32},
    {"PortTest", 2, 2},
    {"DesertTest", 1, 2},
    {"Level1llllll", 1, 2},
};

// A difference as "11, 1 more than 10".
std::string against(int has, int should) {
    // The sign picks the word and abs drops it: 8 against 10 reads "8, 2 fewer than 10". Equal
    // numbers would read "0 more", so callers compare first.
    const int off = has - should;
    return std::to_string(has) + ", " + std::to_string(std::abs(off)) + (off < 0 ? " fewer" : " more") +
           " than " + std::to_string(should);
}

TEST(StoredCounts, EveryRoomConfiguresAsManyInstancesWithAsManyValues) {
    for (const auto& [name, instances, values] : stored) {
        const Room* room = game_rooms().find(name);
        if (room == nullptr) {
            ADD_FAILURE() << name << " is missing";
            continue;
        }
        int configured = 0;
        int assigned = 0;
        for (const Placement& placement : room->placements) {
            configured += placement.overrides.empty() ? 0 : 1;
            assigned += static_cast<int>(placement.overrides.size());
        }
        // The totals are reported apart because they can move apart: one more value on an instance
        // that already has some changes only the second.
        if (configured != instances) {
            ADD_FAILURE() << name << ": instances with values " << against(configured, instances);
        }
        if (assigned != values) ADD_FAILURE() << name << ": values " << against(assigned, values);
    }
}

} // namespace
} // namespace sorvane
