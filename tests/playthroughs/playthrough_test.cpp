#include "sim/playthrough.h"

#include <gmock/gmock.h>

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

std::string name_of(const testing::TestParamInfo<std::string>& room) {
    return room.param;
}

INSTANTIATE_TEST_SUITE_P(, EveryRoom, testing::ValuesIn(RoomLibrary(rooms_folder).names()), name_of);
INSTANTIATE_TEST_SUITE_P(, EveryLevel, testing::ValuesIn(rooms_with_playthroughs(RoomLibrary(rooms_folder))),
                         name_of);

} // namespace
} // namespace sorvane::sim
