/*
 * Checks the reading of Tiled maps from three sides: a map saved on disk becomes a Room with
 * tiles, placements and backdrops, a faulty map is refused with its file name and line, and a
 * RoomLibrary hands out rooms by name. The faulty maps are made from one small sound map held as
 * text, with a single change each, so that a row can fail for one reason only. Paths are relative,
 * so the tests need the directory that contains tests/ as working directory.
 */
#include "levels/tmx.h"

#include <gmock/gmock.h>

#include "levels/room_library.h"

namespace sorvane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Tmx, ReadsARoomSavedByTiled) {
    const Room room = load_room("tests/levels/SavedByTiled.tmx");
    EXPECT_EQ(room.name, "SavedByTiled");
    EXPECT_EQ(room.width(), 128);
    // Tiled keeps flip flags in the highest bits of a tile's number, so this cell holds a very
    // large value and must still count as solid.
    EXPECT_TRUE(room.collisions.solid_tile(3, 0)) << "a flipped tile";
    EXPECT_TRUE(room.collisions.solid_tile(1, 2));
    EXPECT_FALSE(room.collisions.solid_tile(2, 2));

    ASSERT_EQ(room.placements.size(), 2U);
    const Placement& wall = room.placements[0];
    EXPECT_EQ(wall.kind, "wall") << "ids order instances across layers";
    EXPECT_EQ(wall.position, (Vec2{32, 32}));
    EXPECT_EQ(wall.size, (Vec2{64, 16}));
    EXPECT_EQ(wall.depth, layer::front_top);

    const Placement& baby = room.placements[1];
    EXPECT_EQ(baby.position, (Vec2{40.5, -8}));
    EXPECT_FALSE(baby.size);
    // Sorted into a map so that the comparison does not depend on the order in which the file
    // lists the properties.
    std::map<std::string, decltype(Override::value)> overrides;
    for (const auto& [name, value] : baby.overrides) overrides[name] = value;
    const decltype(overrides) expected{{"delay", 6.6},
                                       {"dialog_text", std::string("Say \"héllo\"\ntwice|No.")},
                                       {"left", false},
                                       {"rotate_speed", -75.0}};
    EXPECT_EQ(overrides, expected);

    ASSERT_EQ(room.backdrops.size(), 2U);
    const Backdrop& far = room.backdrops[0];
    EXPECT_TRUE(far.repeats_across && !far.repeats_down && far.visible);
    EXPECT_EQ(far.position, (Vec2{0, 64}));
    EXPECT_GT(far.depth, room.backdrops[1].depth);
    EXPECT_FALSE(room.backdrops[1].visible);
}

TEST(Tmx, NamesTheLineOfEveryMistake) {
    const std::string sound_room = R"(<map width="2" height="1" tilewidth="32" tileheight="32">
        <layer name="Collisions"><data encoding="csv">0,1</data></layer>
        <objectgroup name="Instances">
        <object id="1" type="key" x="8" y="8"><properties>
        <property name="hide" type="bool" value="true"/><property name="delay" type="float" value="1.5"/>
        </properties></object></objectgroup></map>)";
    // If the unchanged text did not parse, the rows below could throw for a reason of their own.
    ASSERT_NO_THROW(parse_room(sound_room, "Bad.tmx"));

    const struct {
        std::string from, to, message;
    } mistakes[] = {
        {"</map>", "", ":6: malformed XML"},
        {R"(width="2")", R"(width="99999")", ":1: width and height must be"},
        {R"(tilewidth="32")", R"(tilewidth="16")", ":1: tiles must be 32 px"},
        {"Collisions", "Ground", ":1: there is no tile layer"},
        {"csv", "base64", ":2: the tile layer format must be CSV"},
        {"0,1", "0,1,1", ":2: 'Collisions' has 3 tiles, but the map has 2"},
        {"0,1", "0,x", ":2: 'Collisions' holds something other"},
        {"Instances", "Things", ":3: unknown object layer 'Things'"},
        {R"(type="key")", "", ":4: the object has no type"},
        {R"(x="8")", R"(x="nan")", ":4: 'x' must be a number"},
        {R"(x="8")", R"(width="8")", ":4: a size needs"},
        {"true", "yes", ":5: 'hide' must be true or false"},
        {"1.5", "1.5s", ":5: 'delay' must be a number"},
        {"float", "color", ":5: 'delay' must be a bool, int, float or string"},
        {"delay", "hide", ":5: 'hide' is set twice"},
        {"</map>", R"(<imagelayer name="Sky"/></map>)", ":6: backdrop 'Sky' names no sprite"},
    };
    for (const auto& [from, to, message] : mistakes) {
        std::string text = sound_room;
        // Only the first match is replaced. A row whose text no longer occurs gets npos from find,
        // and replace then throws std::out_of_range, so an outdated row cannot pass unnoticed.
        text.replace(text.find(from), from.size(), to);
        EXPECT_THAT([&] { parse_room(text, "Bad.tmx"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("Bad.tmx" + message)));
    }
}

TEST(RoomLibrary, FindsRoomsByNameInAnyFolderAndKeepsThem) {
    RoomLibrary rooms("tests");
    // Adding takes the name from the path and succeeds even for this file; the failure to load it
    // shows only in find below.
    EXPECT_EQ(rooms.add("elsewhere/Lost.tmx"), "Lost");

    ASSERT_NE(rooms.find("SavedByTiled"), nullptr);
    // Equal pointers show that the second call returns the room already held instead of loading
    // another.
    EXPECT_EQ(rooms.find("SavedByTiled"), rooms.find("SavedByTiled"));
    EXPECT_EQ(rooms.find("Nowhere"), nullptr);
    EXPECT_THAT([&] { rooms.find("Lost"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("elsewhere/Lost.tmx")));
}

} // namespace
} // namespace sorvane
