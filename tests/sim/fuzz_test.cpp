#include <gmock/gmock.h>
#include <unistd.h>

#include "sim/fuzz/monkey.h"
#include "sim/fuzz/trial.h"
#include "sim/fuzz/watchman.h"
#include "sim/simulation.h"
#include "support/scene.h"

namespace sorvane::sim {
namespace {

using testing::HasSubstr;
using testing::Optional;
using Finding = std::optional<std::string>;

TEST(Fuzz, ATrialSurvivesWhateverGoesWrongInItsFrame) {
    const std::pair<Finding (*)(), std::string> mishaps[] = {
        {[]() -> Finding { return "odd"; }, "odd"},
        {[]() -> Finding { throw std::runtime_error("lost"); }, "throws: lost"},
        {[]() -> Finding { std::abort(); }, "crashes"},
        {[]() -> Finding { return std::to_string(pause()); }, "does not end"},
    };
    for (const auto& mishap : mishaps) {
        int frame = 0;
        const auto found = run_trial(
            10, [&] { return ++frame == 3 ? mishap.first() : std::nullopt; }, 1);
        ASSERT_TRUE(found) << mishap.second;
        EXPECT_EQ(found->frame, 3);
        EXPECT_THAT(found->what, HasSubstr(mishap.second));
    }
    EXPECT_FALSE(run_trial(10, [] { return std::nullopt; }));
}

Finding watch(Scene& scene, Keys keys, int leak_every = 0) {
    Watchman watchman;
    for (int frame = 1; frame <= 7200; ++frame) {
        if (leak_every > 0 && frame % leak_every == 0) scene.world().create_named("ride_end", {}, 0);
        scene.run(1, keys);
        if (Finding finding = watchman.inspect(scene.world())) return finding;
    }
    return std::nullopt;
}

TEST(Fuzz, TheWatchmanSeesAnEscapeAndASlowLeak) {
    Scene ledge({"....", "....", "....", "#S#."});
    EXPECT_THAT(watch(ledge.emerge(), {Key::right}), Optional(HasSubstr("outside the room")));

    Scene hall(Scene::hall());
    EXPECT_FALSE(watch(hall.emerge(), {Key::right}));
    EXPECT_THAT(watch(hall, {}, 300), Optional(HasSubstr("ride_end")));
}

TEST(Fuzz, PrintedInputsRepeatTheRun) {
    using enum OperatingSystem;
    for (const OperatingSystem platform : {windows, android, xbox_one}) {
        const auto state_after = [platform](const Inputs& played) {
            Simulation run("assets/rooms", {.room = "Level1", .platform = platform}, played);
            while (!run.finished()) run.step();
            return run.world().hash();
        };
        Random random(1);
        const Inputs inputs = random_inputs(random, 6000, platform);
        EXPECT_EQ(length_of(inputs), 6000);
        EXPECT_EQ(state_after(parse_inputs(format_inputs(inputs))), state_after(inputs));
    }
}

} // namespace
} // namespace sorvane::sim
