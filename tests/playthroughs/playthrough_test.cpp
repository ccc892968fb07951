#include "sim/playthrough.h"

#include <gmock/gmock.h>

#include <fstream>

#include "core/hero/tovrik.h"
#include "platform/hash.h"
#include "sim/checks/room_check.h"
#include "support/temporary_folder.h"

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

// Levels that fail a sight check today, with how many faults each check finds there. The count may only fall:
// a level leaves the list when it is mended.
struct Unmended {
    std::string_view level;
    std::string_view check;
    std::size_t faults;
};
// One a line, so that mending a level changes its own line alone.
// clang-format off
const std::vector<Unmended> levels_still_to_be_mended = {
};
// clang-format on

// Fails on each fault, unless the level is still to be mended and has no more faults than listed; then it
// skips, naming them. Once it has fewer, the list must say so.
void expect_none(const std::string& level, std::string_view check, const std::vector<std::string>& faults) {
    const auto listed = std::ranges::find_if(levels_still_to_be_mended, [&](const Unmended& unmended) {
        return unmended.level == level && unmended.check == check;
    });
    const std::size_t allowed = listed == levels_still_to_be_mended.end() ? 0 : listed->faults;
    if (faults.size() > allowed) {
        for (const std::string& fault : faults) ADD_FAILURE() << fault;
    } else if (faults.size() < allowed) {
        ADD_FAILURE() << level << " has " << faults.size() << " faults of " << check << " now, not "
                      << allowed << ": lower its count in levels_still_to_be_mended, or take it off";
    } else if (!faults.empty()) {
        std::string all;
        for (const std::string& fault : faults) all += "\n" + fault;
        GTEST_SKIP() << faults.size() << " still to be mended:" << all;
    }
}

TEST_P(EveryLevel, ShowsItsStar) {
    if (!is_level(GetParam()) || !has_star(level_number_of(GetParam()))) return;
    // The hard run goes the main way, and leaves the star where it is.
    const std::vector<Playthrough> ways = playthroughs_of(*RoomLibrary(rooms_folder).find(GetParam()));
    const auto hard =
        std::ranges::find(ways, Mode::hard, [](const Playthrough& way) { return way.setup.mode; });
    ASSERT_NE(hard, ways.end()) << GetParam() << " has no hard run";
    const std::optional<StarSighting> star =
        sightlines_along(rooms_folder, *hard, load_inputs(hard->file_in(playthroughs_folder))).star();
    ASSERT_TRUE(star) << hard->name << ": the level has no star";
    std::vector<std::string> faults;
    if (star->frames_in_view < star_frames_needed) faults.push_back(hard->name + ": " + describe(*star));
    expect_none(GetParam(), "ShowsItsStar", faults);
}

TEST_P(EveryLevel, LeapsInView) {
    std::vector<std::string> faults;
    for (const Playthrough& playthrough : playthroughs_of(*RoomLibrary(rooms_folder).find(GetParam()))) {
        const Inputs inputs = load_inputs(playthrough.file_in(playthroughs_folder));
        for (const std::string& fault : blind_leaps(rooms_folder, playthrough, inputs))
            faults.push_back(playthrough.name + ": " + fault);
    }
    expect_none(GetParam(), "LeapsInView", faults);
}

// On Level45's climb Roravu throws him far above the ground. The view looks up only where the way climbs, so
// that on the rest of the ride he sees where he comes down.
constexpr double ride_ground_share_needed = 2.0 / 3;

// Each run of Level45 by its recording, in the rooms given, with how much of its ride shows the ground.
std::vector<std::pair<std::string, RideSighting>> level45_rides(const std::filesystem::path& rooms) {
    std::vector<std::pair<std::string, RideSighting>> rides;
    for (const Playthrough& playthrough : playthroughs_of(*RoomLibrary(rooms).find("Level45"))) {
        const Inputs inputs = load_inputs(playthrough.file_in(playthroughs_folder));
        rides.emplace_back(playthrough.name, sightlines_along(rooms, playthrough, inputs).ride());
    }
    return rides;
}

TEST(Level45, ShowsTheGroundUnderMostOfTheRide) {
    std::vector<std::string> faults;
    for (const auto& [run, ride] : level45_rides(rooms_folder)) {
        EXPECT_GT(ride.frames, 0) << run << " never rides";
        if (ride.ground_share() < ride_ground_share_needed) faults.push_back(run + ": " + describe(ride));
    }
    expect_none("Level45", "ShowsTheGroundUnderMostOfTheRide", faults);
}

// With the view looking up from the first climb to the end of the ride, as it once did, the same runs hide
// the ground for much of it.
TEST(Level45, HidesTheGroundWhenTheViewLooksUpAllTheWay) {
    const std::filesystem::path sea = std::filesystem::path(rooms_folder) / "sea";
    const TemporaryFolder rooms;
    std::ifstream room(sea / "Level45.tmx");
    std::ofstream looking_up(rooms.path / "Level45.tmx");
    for (std::string line; std::getline(room, line);) {
        if (line.find("camera_look_normal") == std::string::npos) looking_up << line << '\n';
    }
    looking_up.close();
    std::filesystem::copy_file(sea / "Level46.tmx", rooms.path / "Level46.tmx");

    for (const auto& [run, ride] : level45_rides(rooms.path))
        EXPECT_LT(ride.ground_share(), ride_ground_share_needed) << run << ": " << describe(ride);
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
