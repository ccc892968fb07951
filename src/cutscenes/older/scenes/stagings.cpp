/*
 * Holds a constant table that ties each older cutscene room to its parallax layers and, for some,
 * to the room that follows, and hands it out as a read-only span. The layer arrays stand above the
 * table because its rows refer to them. All of it has static storage, so the span stays valid for
 * the whole run.
 */
#include "cutscenes/older/scenes/stagings.h"

namespace sorvane {
namespace {

constexpr double view_height = 540;

constexpr Parallax distant[] = {{"Background", 0.6, 0.6}};
constexpr Parallax level[] = {{"Background", 0.6}};
// The last value works out at 270 - 436 = -166.
constexpr Parallax cave[] = {{"Background", 0.6, 1, view_height / 2 - 436}};
// Measured up from the bottom of the view: 540 - 280 = 260 here, and 540 - 320 = 220 for the
// second layer.
constexpr Parallax office[] = {{"Background_1", 0.6, 1, view_height - 280},
                               {"Background_2", {}, 1, view_height - 320}};
constexpr Parallax meadow[] = {{"Background_1", 1, 1, view_height - 256},
                               {"Background_2", {}, 1, view_height - 400}};
constexpr Parallax swamp[] = {{"Background_1", 1, 1, view_height - 360},
                              {"Background_2", {}, 1, view_height - 400}};

// Only the two scenes that a level can lead into have a way on: behind closed bars the game would stand
// there for good.
constexpr Staging stagings[] = {
    {.room = "CutsceneIntro", .parallax = level},
    {.room = "CutsceneBeach", .parallax = level},
    {.room = "CutsceneCave", .parallax = cave},
    {.room = "CutsceneForest", .parallax = distant},
    {.room = "CutsceneCastle", .parallax = distant},
    {.room = "CutsceneSnow", .parallax = level},
    {.room = "CutsceneMeadow", .next_room = "Level11", .parallax = meadow},
    {.room = "CutsceneOffice", .parallax = office},
    {.room = "CutsceneSwamp", .parallax = swamp},
    {.room = "CutsceneSpace", .next_room = "Level41"},
};

} // namespace

std::span<const Staging> older_stagings() {
    return stagings;
}

} // namespace sorvane
