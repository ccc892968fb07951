#include <gtest/gtest.h>

#include <map>

#include "game/game.h"
#include "platform/world/kind_registry.h"
#include "platform/world/room.h"

namespace sorvane {
namespace {

using Value = decltype(Override::value);

// A room may store these on kinds that never read them; a room that does must still load.
TEST(StoredTunables, KindsTakeWhatTheyNeverRead) {
    const std::map<std::string, Value> sample{
        {"path_string", std::string("U2|D2")},
        {"move_speed", 0.3},
        {"delay", 1.0},
        {"ease", true},
        {"touch_to_start", true},
        {"set_path", false},
        {"rotator_object", true},
        {"key_number", 2.0},
        {"up", true},
        {"hover_distance", 12.0},
        {"button_number", 1.0},
        {"boss_hole_sensor", true},
        {"max_hops", 3.0},
        {"sleeping", true},
        {"floater", true},
        {"boss14_barrel", true},
        {"level", 12.0},
    };
    const std::vector<std::string> route{"path_string", "move_speed",     "delay",
                                         "ease",        "touch_to_start", "set_path"};
    auto with = [](std::vector<std::string> names, std::initializer_list<std::string> more) {
        names.insert(names.end(), more);
        return names;
    };
    const std::pair<std::string, std::vector<std::string>> kinds[] = {
        {"hook_chain", route},
        {"the_dolphin_platform", route},
        {"the_dolphin_image", route},
        {"boss14_body", with(route, {"rotator_object"})},
        {"hatch_balloon", with(route, {"up", "hover_distance"})},
        {"big_bubble", with(route, {"up", "hover_distance"})},
        {"the_dolphin_y", {"key_number"}},
        {"daikon_y", {"key_number"}},
        {"float_crate_offset", {"key_number"}},
        {"timer_block_solid", {"button_number", "boss_hole_sensor"}},
        {"lazy_loaf_slice", {"max_hops", "sleeping"}},
        {"float_crate", {"floater", "boss14_barrel"}},
        {"timer_banner", {"level"}},
    };
    for (const auto& [kind, names] : kinds) {
        Placement placement{.kind = kind};
        for (const std::string& name : names) placement.overrides.push_back({name, sample.at(name)});
        EXPECT_NO_THROW(game_kinds().build(placement)) << kind;
    }
}

} // namespace
} // namespace sorvane
