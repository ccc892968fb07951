/*
 * Tests the fuzzer's parts: the trial that runs frames, the watchman that inspects a world, and
 * the random inputs. A trial must turn a finding, an exception, a crash or a hang into a report
 * with its frame, and the test must live on. The watchman tests build a scene and pass it to
 * watch(), which steps it and returns the first finding; some scenes must give one, and others,
 * which only look suspicious, must not. The last test plays inputs before and after printing and
 * compares the worlds' hashes.
 */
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
    // The four ways a frame can go wrong: it returns a finding, throws, aborts, or hangs, as
    // pause() returns only after a signal has been handled.
    const std::pair<Finding (*)(), std::string> mishaps[] = {
        {[]() -> Finding { return "odd"; }, "odd"},
        {[]() -> Finding { throw std::runtime_error("lost"); }, "throws: lost"},
        {[]() -> Finding { std::abort(); }, "crashes"},
        {[]() -> Finding { return std::to_string(pause()); }, "does not end"},
    };
    for (const auto& mishap : mishaps) {
        // Counted anew for each mishap. The first two calls find nothing and the third goes wrong,
        // so the report must say frame 3, not the last of the 10.
        int frame = 0;
        const auto found = run_trial(
            10, [&] { return ++frame == 3 ? mishap.first() : std::nullopt; }, 1);
        ASSERT_TRUE(found) << mishap.second;
        EXPECT_EQ(found->frame, 3);
        EXPECT_THAT(found->what, HasSubstr(mishap.second));
    }
    EXPECT_FALSE(run_trial(10, [] { return std::nullopt; }));
}

// Shows one new Watchman every frame of up to 7200, so that it can notice what builds up over
// time. With leak_every 300 the world gains 7200 / 300 = 24 objects that nothing asked for; 0 adds
// none, and is tested first because it cannot be a divisor.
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
    // The ground ends after the third column, so walking right drops him out of the room.
    Scene ledge({"....", "....", "....", "#S#."});
    EXPECT_THAT(watch(ledge.emerge(), {Key::right}), Optional(HasSubstr("outside the room")));

    Scene hall(Scene::hall());
    // The hall must first pass without a leak, so that the finding in the same scene afterwards
    // can only come from the added objects.
    EXPECT_FALSE(watch(hall.emerge(), {Key::right}));
    EXPECT_THAT(watch(hall, {}, 300), Optional(HasSubstr("ride_end")));
}

// The hall with a block of rock four tiles square on its floor, from x 640 to 767.
Scene hall_with_rock() {
    auto rows = Scene::hall();
    // Rows 12 to 15 reach from y 384 to 511, and columns 20 to 23 from x 640 to 767.
    for (int row = 12; row < 16; ++row) rows[row].replace(20, 4, 4, '#');
    return Scene(rows);
}

TEST(Fuzz, TheWatchmanSeesABodyStuckInTheRock) {
    for (const std::string kind : {"tovrik", "crate", "big_crate", "huge_fake_crate", "burger_bully"}) {
        Scene scene = hall_with_rock();
        if (kind != "tovrik") scene.place(kind, {672, 416});
        scene.emerge();
        // The middle of the rock: 640 + 64 and 384 + 64.
        if (kind == "tovrik") scene.hero().place_at({704, 448});
        const std::string who = kind == "tovrik" ? "the hero" : "a " + kind;
        // The message is matched only up to the first digit of the column, as the rock covers
        // columns 20 to 23 and each kind may be reported at another of them.
        EXPECT_THAT(watch(scene, {Key::right}),
                    Optional(HasSubstr(who + " stays inside the terrain at tile 2")));
    }
}

TEST(Fuzz, TheWatchmanLetsBodiesBrushTheRock) {
    Scene possum = hall_with_rock();
    possum.game().possum_mode = true;
    EXPECT_FALSE(watch(possum.emerge(), {Key::right, Key::space}));

    // Dead, he falls through the ground; sinking, he dies before he meets the bottom of the sand.
    auto rows = Scene::hall();
    // Twenty more rows make 640 px of ground for him to fall through, so the fall is spent inside
    // terrain and not straight out of the room.
    rows.insert(rows.end(), 20, std::string(40, '#'));
    Scene spikes(rows);
    spikes.place("hurt_area", {320, Scene::floor_y - 32}, {}, Vec2{64, 32});
    EXPECT_FALSE(watch(spikes.emerge(), {Key::right}));

    rows = Scene::hall();
    // Opens columns 10 to 15 in the floor and in two rows below it, then closes the bottom. The
    // pit is 192 px wide and 96 px deep, just the size of the quicksand, and both crates hang
    // above it.
    rows.back().replace(10, 6, 6, '.');
    rows.insert(rows.end(), 2, std::string(40, '#').replace(10, 6, 6, '.'));
    rows.emplace_back(40, '#');
    Scene sand(rows);
    sand.place("quicksand_area", {320, Scene::floor_y}, {}, Vec2{192, 96});
    sand.place("big_crate", {352, 300}).place("huge_crate", {416, 200});
    EXPECT_FALSE(watch(sand.emerge(), {Key::right}));
}

// Recorded play meets the rock in all the ways that are fine: feet in the ground, walkers on their rows, the
// possum's play, and the flight past the child at the end.
TEST(Fuzz, TheWatchmanFindsNothingInRecordedPlay) {
    const std::pair<std::string, Mode> ways[] = {{"Level7", Mode::normal},
                                                 {"Level42", Mode::normal},
                                                 {"Level43", Mode::normal},
                                                 {"Level40", Mode::possum}};
    for (const auto& [level, mode] : ways) {
        // Possum recordings have a file of their own, such as Level40.possum.inputs.
        const std::string file = level + (mode == Mode::possum ? ".possum" : "") + ".inputs";
        Simulation run("assets/rooms", {.room = level, .mode = mode},
                       load_inputs("tests/playthroughs/" + file));
        Watchman watchman;
        Finding finding;
        while (!run.finished() && !finding) {
            run.step();
            finding = watchman.inspect(run.world());
        }
        // The message is only built when the expectation fails, so finding is not read while it is
        // empty.
        EXPECT_FALSE(finding) << file << ": " << *finding;
    }
}

TEST(Fuzz, PrintedInputsRepeatTheRun) {
    using enum OperatingSystem;
    for (const OperatingSystem platform : {windows, android, xbox_one}) {
        const auto state_after = [platform](const Inputs& played) {
            Simulation run("assets/rooms", {.room = "Level1", .platform = platform}, played);
            while (!run.finished()) run.step();
            return run.world().hash();
        };
        // The fixed seed gives the same inputs on every run of the test, so a failure can be
        // repeated.
        Random random(1);
        const Inputs inputs = random_inputs(random, 6000, platform);
        EXPECT_EQ(length_of(inputs), 6000);
        // The hash after the last frame stands for the whole run: anything lost in printing that
        // changes the play shows as a different hash.
        EXPECT_EQ(state_after(parse_inputs(format_inputs(inputs))), state_after(inputs));
    }
}

} // namespace
} // namespace sorvane::sim
