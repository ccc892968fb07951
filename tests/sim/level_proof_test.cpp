/*
 * Tests the two proofs a level needs: that its room is sound, and that a recording gets through
 * it. Both start from the small level drawn by level() and spoil it with a few changed letters,
 * then expect the fault that belongs to the change. The replay test makes its own recording with
 * walk_through() while the level is still sound, and plays it again after each change to the
 * recording or the room.
 */
#include <gmock/gmock.h>

#include "room_folder.h"
#include "sim/checks/room_check.h"
#include "sim/playthrough.h"

namespace sorvane::sim {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

// One letter to put in the drawing, by tile, column first as in the messages: {7, 3, 'k'} puts a
// key at tile 7,3.
struct Change {
    int column;
    int row;
    char letter;
};

// A room of 20 by 5 tiles that passes the check as it is. The changes are not checked against its
// size, so column must stay below 20 and row below 5.
std::vector<std::string> level(const std::vector<Change>& changes = {}) {
    std::vector<std::string> rows{
        "1..................#", //
        "#..................#", //
        "#..................#", //
        "#....*..........c..#", //
        "##S################1",
    };
    for (const auto [column, row, letter] : changes) rows[row][column] = letter;
    return rows;
}

TEST(LevelCheck, PassesWhatIsSound) {
    const RoomFolder folder;
    // Some of these are near twins of the faults below: spikes in the floor pass at column 7 but
    // not at 13, near the child, and a checkpoint passes in row 1 but not in row 0.
    const std::vector<Change> sound[] = {
        {},
        {{7, 4, '^'}},
        {{7, 3, 'k'}, {9, 3, 'L'}},
        {{7, 1, 'F'}},
    };
    for (const auto& changes : sound)
        EXPECT_THAT(faults_of(folder.path, folder.draw("Level3", level(changes))), ElementsAre());
    EXPECT_THAT(faults_of(folder.path, folder.draw("Sketch", {"..", "S."})), ElementsAre()) << "not a level";
}

TEST(LevelCheck, NamesEachFaultOnce) {
    const RoomFolder folder;
    // Each change must give its own fault and no other, though one letter may upset several rules.
    // For the child in column 16, at x 512, a block in column 13 ends at x 448, only 64 px away.
    const std::pair<std::vector<Change>, std::string> spoiled[] = {
        {{{2, 4, '#'}}, "needs 1 start_point, has 0"},
        {{{2, 4, '#'}, {2, 3, 's'}}, "tile 2,3: start_point must lie in a top ground tile"},
        {{{16, 3, '.'}}, "needs 1 baby, has 0"},
        {{{6, 3, '*'}}, "needs 1 collectable_star, has 2"},
        {{{0, 0, '#'}}, "camera set 1 needs"},
        {{{7, 3, '2'}}, "tile 7,3: camera set 2 needs"},
        {{{7, 3, 'j'}, {9, 3, 'L'}}, "tile 9,3: locked_block has no key with the number 0"},
        {{{7, 3, 'b'}, {9, 1, 'T'}}, "timer_block has no timer_button"},
        {{{7, 4, 'K'}}, "key starts inside terrain"},
        {{{7, 0, 'F'}}, "checkpoint has no clear ground"},
        {{{13, 3, '#'}}, "the child needs 130 px"},
        {{{13, 4, '^'}}, "the child needs 130 px"},
        {{{7, 4, '.'}, {8, 4, '.'}}, "tile 8,4: the way out at the bottom"},
        {{{19, 0, '.'}}, "the way out at the right"},
        {{{7, 3, '?'}}, "key has no variable 'colour'"},
    };
    for (const auto& [changes, fault] : spoiled)
        EXPECT_THAT(faults_of(folder.path, folder.draw("Level3", level(changes))),
                    ElementsAre(HasSubstr(fault)));
}

// Walks right to the child and taps through its talk, up to the frame that enters the next room.
Inputs walk_through(const RoomFolder& folder) {
    std::string text = "30\n6 space\n60\n200 right\n";
    // A hundred taps, 1200 frames, are more than the talk takes; what is left over is cut off
    // below.
    for (int tap = 0; tap < 100; ++tap) text += "6 space\n6\n";
    const Inputs inputs = parse_inputs(text);
    Simulation run(folder.path, {.room = "Level3"}, inputs);
    while (!run.finished() && run.world().room_name() == "Level3") run.step();
    // The run stops on the frame that leaves Level3, so the recording ends exactly there, as the
    // replay test needs.
    return first_frames(inputs, run.frames());
}

TEST(Replay, FailsWhenTheRecordingOrItsRoomIsSpoiled) {
    const RoomFolder folder;
    folder.draw("Level3", level());
    folder.draw("Level4", level());
    const Inputs recording = walk_through(folder);
    const Playthrough way = playthroughs_of(*RoomLibrary(folder.path).find("Level3")).front();
    const auto replay = [&](const Inputs& inputs) { return replay_fault(folder.path, way, inputs); };
    ASSERT_EQ(replay(recording), std::nullopt);

    // Without its last frame the recording never leaves the room; with one idle frame added, it
    // lasts longer than the way through.
    EXPECT_THAT(replay(first_frames(recording, length_of(recording) - 1)), Optional(HasSubstr("still in")));
    EXPECT_THAT(replay(parse_inputs(format_inputs(recording) + "1")), Optional(HasSubstr("go on after")));

    // draw() replaces the room's file, while the recording stays as it was made. The spikes now
    // stand in his path.
    folder.draw("Level3", level({{8, 3, '^'}}));
    EXPECT_THAT(replay(recording), Optional(HasSubstr("dies")));
    // The star moves to the top row, so the level still has its one star but the old walk passes
    // beneath it.
    folder.draw("Level3", level({{5, 3, '.'}, {8, 0, '*'}}));
    EXPECT_THAT(replay(recording), Optional(HasSubstr("star is missed")));
}

} // namespace
} // namespace sorvane::sim
