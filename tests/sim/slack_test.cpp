#include "sim/person/slack.h"

#include <gmock/gmock.h>

#include "support/scene.h"

namespace sorvane::sim {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int pit_column = 12;
constexpr int pit_tiles = 4;

// The hall, with a pit of slime four tiles wide: a short hop clears it only from the very brink.
Scene& pit_scene(Scene& scene) {
    return scene.place("hurt_area", {pit_column * 32, Scene::floor_y + 8}, {}, Vec2{pit_tiles * 32.0, 24});
}

std::vector<std::string> hall_with_pit() {
    auto rows = Scene::hall();
    rows[16].replace(pit_column, pit_tiles, pit_tiles, '.');
    rows.emplace_back(40, '#');
    return rows;
}

// Leaves the ground, runs for a while, and jumps the pit holding the button for so long.
Inputs leap(int run_up, int hold) {
    return parse_inputs("1 space\n1\n60\n" + std::to_string(run_up) + " right\n" + std::to_string(hold) +
                        " right space\n90 right\n");
}

bool lives(const Inputs& inputs) {
    Scene scene(hall_with_pit());
    World& world = pit_scene(scene).start().world();
    for (const Stretch& stretch : inputs) {
        for (int frame = 0; frame < stretch.frames; ++frame) {
            world.step(stretch.held);
            if (scene.hero().dead) return false;
        }
    }
    return true;
}

std::vector<TightChange> tight(const Inputs& inputs) {
    Scene scene(hall_with_pit());
    return tight_changes(pit_scene(scene).start().world(), inputs, slack_frames);
}

TEST(Slack, NamesAHopThatLeavesTooFewFrames) {
    constexpr int hop = 6;
    int latest = 200;
    while (latest > 0 && !lives(leap(latest, hop))) --latest;
    ASSERT_FALSE(lives(leap(latest + 1, hop)));
    int earliest = latest;
    while (lives(leap(earliest - 1, hop))) --earliest;
    ASSERT_LT(latest - earliest + 1, 7) << "the fixture must be tight";

    const long long take_off = 62 + latest;
    const std::vector<TightChange> found = tight(leap(latest, hop));
    const auto jump = std::ranges::find(found, take_off, &TightChange::frame);
    ASSERT_NE(jump, found.end());
    EXPECT_EQ(jump->window.earliest, earliest - latest);
    EXPECT_EQ(jump->window.latest, 0);
    EXPECT_THAT(jump->cause, HasSubstr("later, a hurt_area kills him"));
    EXPECT_THAT(describe(*jump),
                HasSubstr("frame " + std::to_string(take_off) + ", tile 12,15: a window of "));

    EXPECT_THAT(tight(leap(earliest, 18)), IsEmpty()) << "a full jump from the same place has room to spare";
}

TEST(Slack, APersonHasSevenFramesAndThePossumFive) {
    for (const auto& [mode, frames] :
         {std::pair{Mode::normal, 7}, {Mode::hard, 7}, {Mode::timer, 7}, {Mode::possum, 5}}) {
        EXPECT_EQ(slack_needed(mode), frames);
    }
}

TEST(Slack, KeysChangeOnlyOnWholeSteps) {
    EXPECT_EQ(off_the_pace(parse_inputs("150\n6 space\n12 right\n5")), std::nullopt) << "the last may be cut";
    for (const int held : {4, 9, 3}) {
        const std::string frames = std::to_string(held);
        EXPECT_EQ(off_the_pace(parse_inputs("150\n6 space\n" + frames + " right\n12")),
                  "frame 156: " + frames + " frames held, not a whole number of 6-frame steps");
    }
}

// From the shortest run-up after which a hop, held for the possum's window and no longer, clears the pit:
// that hop, and a full jump held alike over the window and on after it. Only how long he holds on after the
// window decides whether he clears it taking off sooner, so the memo must not give the hop the full jump's
// measure.
TEST(Slack, AMemoTellsApartPlansThatDifferOnlyAfterTheWindow) {
    constexpr int needed = possum_slack_frames;
    int earliest = 200;
    while (earliest > 0 && !lives(leap(earliest, needed))) --earliest;
    while (lives(leap(earliest - 1, needed))) --earliest;
    const long long take_off = 62 + earliest;
    Scene scene(hall_with_pit());
    const World& start = pit_scene(scene).start().world();
    const auto names_take_off = [&](WindowMemo& memo, int hold) {
        const std::vector<TightChange> found = tight_changes(memo, leap(earliest, hold), needed);
        return std::ranges::count(found, take_off, &TightChange::frame) == 1;
    };
    WindowMemo fresh(start);
    ASSERT_TRUE(names_take_off(fresh, needed)) << "the fixture must be tight";

    WindowMemo memo(start);
    EXPECT_FALSE(names_take_off(memo, 18));
    EXPECT_TRUE(names_take_off(memo, needed)) << "the hop is measured, not recalled";
}

World played(World world, const Inputs& inputs, long long frames) {
    for (const Stretch& stretch : first_frames(inputs, frames)) {
        for (int frame = 0; frame < stretch.frames; ++frame) world.step(stretch.held);
    }
    return world;
}

// He jumps and flips in the hall. Pressing the button once more as he falls back makes him jump again as he
// lands, and until then nothing in the world's hash shows it. Both plans then leap right, under a hurting
// spot that only the second jump comes near.
TEST(Slack, AMemoTellsApartWorldsThatOnlyWhatWasPressedTellsApart) {
    Scene scene(Scene::hall());
    const World& start = scene.place("hurt_area", {160, 408}, {}, Vec2{16, 16}).start().world();
    const std::string flip = "1 space\n1\n60\n18 space\n10\n1 space\n";
    const Inputs landing = parse_inputs(flip + "25\n30 right space\n120");
    const Inputs jumping_again = parse_inputs(flip + "18\n1 space\n6\n30 right space\n120");
    constexpr long long leap = 116;
    ASSERT_EQ(played(start, landing, leap - (slack_frames - 1)).hash(),
              played(start, jumping_again, leap - (slack_frames - 1)).hash());

    WindowMemo memo(start);
    const auto leap_of = [&](const Inputs& inputs) {
        const std::vector<TightChange> found = tight_changes(memo, inputs, slack_frames);
        const auto change = std::ranges::find(found, leap, &TightChange::frame);
        return change == found.end() ? std::nullopt : std::optional(describe(*change));
    };
    EXPECT_EQ(leap_of(landing), std::nullopt);
    const std::optional<std::string> tight_leap = leap_of(jumping_again);
    EXPECT_THAT(tight_leap, testing::Optional(HasSubstr("later, a hurt_area kills him")));
    EXPECT_EQ(leap_of(jumping_again), tight_leap)
        << "what the memo knows, it tells as it was measured, with its cause";
}

} // namespace
} // namespace sorvane::sim
