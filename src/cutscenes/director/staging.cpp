/*
 * Tells the director, room by room, where a scene leads, which banners announce it and how its
 * backdrops move. The lookup goes through this table first and then the one from older_stagings,
 * and hands back a reference to the row itself. A room found in neither gets the empty row, so a
 * caller has no failure to handle.
 */
#include "cutscenes/director/staging.h"

#include <algorithm>

#include "art/cutscenes/banners.h"
#include "cutscenes/older/scenes/stagings.h"

namespace sorvane {
namespace {

constexpr Parallax seaside[] = {{"Background", 0.6}};

// The five worlds' scenery places its own layers.
constexpr Staging stagings[] = {
    {.room = "CutsceneSorvaneIntro", .next_room = "CutsceneJungle", .parallax = seaside},
    {"CutsceneJungle", "Level1",
     Billing{"WORLD 1", "GANGALO JUNGLE", {spr_cutscene_title_left, spr_cutscene_title_right}}},
    {"CutsceneDesert", "Level11",
     Billing{"WORLD 2", "POLVUJO DESERT", {spr_cutscene_title_left_yellow, spr_cutscene_title_right_yellow}}},
    {"CutsceneSewer", "Level21",
     Billing{"WORLD 3", "RUBO SEWER", {spr_cutscene_title_left_grey, spr_cutscene_title_right_grey}}},
    {"CutscenePort", "Level31",
     Billing{"WORLD 4", "HAVENO PORT", {spr_cutscene_title_left_red, spr_cutscene_title_right_red}}},
    {"CutsceneSea", "Level41",
     Billing{"WORLD 5", "MARFUNDO SEA", {spr_cutscene_title_left_blue, spr_cutscene_title_right_blue}}},
};

constexpr Staging bare_stage{};

} // namespace

const Staging& staging_of(std::string_view room) {
    for (const auto table : {std::span<const Staging>(stagings), older_stagings()}) {
        const auto found = std::ranges::find(table, room, &Staging::room);
        // The first match wins, so a row in this table hides any older one for the same room.
        if (found != table.end()) return *found;
    }
    return bare_stage;
}

} // namespace sorvane
