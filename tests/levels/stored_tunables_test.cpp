/*
 * Builds each listed kind from a placement that stores values the kind has no use for, and expects
 * no exception. The table of unread names says what to store on which kind, and stored_values
 * supplies a sample for each name. Those samples are written as a bool, a double or a std::string
 * on purpose, 12.0 and not 12, because the type is part of what is tested. The tables are built at
 * startup in the order they stand in, so the shared lists must stay above the table that copies
 * them.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/world/kind_registry.h"
#include "platform/world/room.h"

namespace sorvane {
namespace {

using Value = decltype(Override::value);
using Names = std::vector<std::string>;

// A value of the type a room stores under each name; reals are fractional where a room may make them so.
const std::map<std::string, Value> stored_values{
    {"path_string", std::string("U2|D2")},
    {"move_speed", 0.3},
    {"delay", 1.5},
    {"ease", true},
    {"touch_to_start", true},
    {"set_path", false},
    {"rotator_object", true},
    {"up", true},
    {"hover_distance", 12.0},
    {"key_number", 2.0},
    {"button_number", 1.0},
    {"boss_hole_sensor", true},
    {"max_hops", 3.0},
    {"sleeping", true},
    {"has_spring", true},
    {"non_stick", true},
    {"no_push", true},
    {"can_make_noise", true},
    {"stay_above_start_y", true},
    {"floater", true},
    {"boss14_barrel", true},
    {"level", 12.0},
    {"object_target", std::string("daikon_left")},
    {"camera_number", 3.0},
    {"frequency", 4.5},
    {"on_trigger", true},
    {"ground_go_left", true},
    {"ground_go_right", true},
    {"ground_speed", 25.0},
    {"slow_speed", 1.0},
    {"middle_bottom", true},
};

// Takes the list by value, so the additions go into a copy and the shared list stays as it was for
// the other kinds.
Names with(Names names, std::initializer_list<std::string> more) {
    names.insert(names.end(), more);
    return names;
}

const Names route{"path_string", "move_speed", "delay", "ease", "touch_to_start", "set_path"};
// Shared by four generators. The two crate generators add frequency and on_trigger, which makes
// seven names on one placement.
const Names boulder_roll{"ground_go_left", "ground_go_right", "ground_speed", "slow_speed", "middle_bottom"};

// Every name that a room may store on each of these kinds though the kind never reads it.
const std::pair<std::string, Names> unread[] = {
    {"hook_chain", route},
    {"the_dolphin_platform", route},
    {"the_dolphin_image", route},
    {"boss14_body", with(route, {"rotator_object"})},
    {"boss14", {"rotator_object"}},
    {"hatch_balloon", {"up", "hover_distance"}},
    {"big_bubble", {"up", "hover_distance"}},
    {"the_dolphin_y", {"key_number"}},
    {"daikon_y", {"key_number"}},
    {"float_crate_offset", {"key_number"}},
    {"collectable_star", {"key_number"}},
    {"timer_block_solid", {"button_number", "boss_hole_sensor"}},
    {"lazy_loaf_slice", {"max_hops", "sleeping"}},
    {"idiot_icecream", {"sleeping"}},
    {"float_crate",
     {"has_spring", "non_stick", "can_make_noise", "stay_above_start_y", "floater", "boss14_barrel"}},
    {"huge_fake_crate", {"non_stick", "no_push"}},
    {"timer_banner", {"level"}},
    {"chase_hotdog_trigger", {"object_target"}},
    {"chase_hotdog_blocker", {"object_target"}},
    {"camera_look_up", {"camera_number"}},
    {"balloon_generator", boulder_roll},
    {"big_bubble_generator", boulder_roll},
    {"boss11_crate_generator", with(boulder_roll, {"frequency", "on_trigger"})},
    {"boss14_crate_generator", with(boulder_roll, {"frequency", "on_trigger"})},
};

// A room that stores them must still load, each of the type it is stored as.
TEST(StoredTunables, KindsTakeWhatTheyNeverRead) {
    for (const auto& [kind, names] : unread) {
        Placement placement{.kind = kind};
        // at() throws for a name that has no sample, so a new name in the table above needs an
        // entry in stored_values too. All of a kind's names go on the same placement, as a room
        // may store them together.
        for (const std::string& name : names) placement.overrides.push_back({name, stored_values.at(name)});
        // Only build() is under the check, and a throw is reported with the kind's name while the
        // loop goes on to the rest.
        EXPECT_NO_THROW(game_kinds().build(placement)) << kind;
    }
}

} // namespace
} // namespace sorvane
