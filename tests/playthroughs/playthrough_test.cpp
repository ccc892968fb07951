#include "sim/playthrough.h"

#include <gmock/gmock.h>

#include "core/hero/tovrik.h"
#include "platform/hash.h"
#include "sim/checks/room_check.h"

namespace sorvane::sim {
namespace {

constexpr std::string_view rooms_folder = "assets/rooms";

class EveryRoom : public testing::TestWithParam<std::string> {};

TEST_P(EveryRoom, PassesItsChecks) {
    EXPECT_THAT(faults_of(rooms_folder, GetParam()), testing::IsEmpty());
}

class EveryLevel : public EveryRoom {};

TEST_P(EveryLevel, IsClearedByItsRecordings) {
    const RoomLibrary rooms(rooms_folder);
    for (const Playthrough& playthrough : playthroughs_of(*rooms.find(GetParam()))) {
        const Inputs inputs = load_inputs(playthrough.file_in(playthroughs_folder));
        if (const auto fault = replay_fault(rooms_folder, playthrough, inputs))
            ADD_FAILURE() << playthrough.name << ": " << *fault << "; `make record` finds a new way";
    }
}

TEST_P(EveryLevel, LeavesAPersonSlack) {
    const RoomLibrary rooms(rooms_folder);
    for (const Playthrough& playthrough : playthroughs_of(*rooms.find(GetParam()))) {
        const Inputs inputs = load_inputs(playthrough.file_in(playthroughs_folder));
        for (const std::string& fault : slack_faults(rooms_folder, playthrough, inputs))
            ADD_FAILURE() << playthrough.name << ": " << fault;
    }
}

// Where the hero is, and everything that can stop, carry or hurt him.
std::uint64_t state_of_play(World& world) {
    Hash hash;
    hash.add(world.play_random().state());
    const auto add_boxes = [&](const auto& instances) {
        for (const Instance& instance : instances) {
            const Box box = instance.box();
            hash.add(box.left).add(box.top).add(box.right).add(box.bottom);
        }
    };
    add_boxes(world.all<Tovrik>());
    add_boxes(world.all<Wall>());
    add_boxes(world.all<Platform>());
    add_boxes(world.all<Hazard>());
    return hash.value();
}

TEST_P(EveryLevel, PlaysTheSameWhateverItLooksLike) {
    const Playthrough playthrough = playthroughs_of(*RoomLibrary(rooms_folder).find(GetParam())).front();
    const Simulation start(rooms_folder, playthrough.setup);
    World world = start.world();
    World other_looks = world;
    other_looks.looks_random() = Random(1);

    for (const Stretch& stretch : load_inputs(playthrough.file_in(playthroughs_folder))) {
        for (int frame = 0; frame < stretch.frames; ++frame) {
            world.step(stretch.held);
            other_looks.step(stretch.held);
            ASSERT_EQ(state_of_play(world), state_of_play(other_looks)) << "frame " << world.room_frame();
        }
    }
}

std::string name_of(const testing::TestParamInfo<std::string>& room) {
    return room.param;
}

INSTANTIATE_TEST_SUITE_P(, EveryRoom, testing::ValuesIn(RoomLibrary(rooms_folder).names()), name_of);
INSTANTIATE_TEST_SUITE_P(, EveryLevel, testing::ValuesIn(rooms_with_playthroughs(RoomLibrary(rooms_folder))),
                         name_of);

} // namespace
} // namespace sorvane::sim
