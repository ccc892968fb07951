/*
 * Checks the paths of flying and swimming enemies, mostly over thousands of frames, so that a
 * small error repeated in each cycle would show. Flyers and tank fish are left alone and judged by
 * the extremes that range_over collects. The chase tests add the hero, a trigger, a blocker or a
 * daikon and wait for an outcome instead. There an empty result from run_until means that the
 * outcome did not come within its frames, which one test expects.
 */
#include <gtest/gtest.h>

#include "enemies/flyers/flyers.h"
#include "enemies/swimmers/chase_hotdog.h"
#include "enemies/swimmers/fish.h"
#include "fixtures.h"

namespace sorvane {
namespace {

TEST(Flyers, SwingToAndFroWithoutDrifting) {
    const struct {
        const char* kind;
        bool hard_mode;
        Vec2 least;
        Vec2 most;
    } flyers[] = {
        {"flying_pizza_punk", false, {600, 200}, {800, 300}},
        {"flying_pizza_punk", true, {600, 200}, {800, 300}},
        {"floss", false, {400, 150}, {600, 200}},
    };

    for (const auto& given : flyers) {
        Scene scene(Scene::hall());
        scene.game().hard_mode = given.hard_mode;
        const Range range = range_over(scene, scene.place(given.kind, {600, 200}).start().the<Flyer>(), 4000);
        // Compared exactly: if each swing ended a little off its start, the error would build up
        // over 4000 frames and widen these bounds.
        EXPECT_EQ(range.least, given.least) << given.kind;
        EXPECT_EQ(range.most, given.most) << given.kind;
    }
}

TEST(Flyers, ThePunkRestsBetweenSwoopsExceptInHardMode) {
    for (const auto& [hard_mode, period] : {std::pair{false, 204}, {true, 151}}) {
        Scene scene(Scene::hall());
        scene.game().hard_mode = hard_mode;
        const Flyer& punk = scene.place("flying_pizza_punk", {600, 200}).start().the<Flyer>();
        // Stepping to a turn first makes the next count cover one whole stretch between turns. The
        // two periods differ by 204 - 151 = 53 frames, the rest that hard mode leaves out.
        scene.run_until([&] { return punk.left; });
        EXPECT_EQ(scene.run_until([&] { return !punk.left; }), period);
    }
}

TEST(Flyers, TheFlossBombsTheEndsOfMostSwoops) {
    Scene scene(Scene::hall());
    scene.place("floss", {600, 200}).start();
    int frames = 0;
    for (int bomb = 0; bomb < 30; ++bomb) {
        // value() throws when no bomb comes in time, which fails the test rather than adding a
        // wrong number to the sum.
        frames += frames_to_next(scene, "floss_bomb").value();
        // The swing runs from x 400 to 600, so both of its ends lie exactly 100 from the middle at
        // 500.
        EXPECT_EQ(magnitude(scene.the<Floss>().x - 500), 100);
    }
    // The wait varies, so only the mean over 30 bombs is checked: 203 + 45.7 is about 248.7, and
    // 209 to 288 passes.
    EXPECT_NEAR(frames / 30.0, 203 + 137 / 3.0, 40);
}

TEST(Swimmers, RoamTheirTankUprightAndNeverLeaveIt) {
    // Eight columns by seven rows of 32 leave open water from x 32 to 224 and y 32 to 192, the
    // bounds tested below.
    std::vector<std::string> tank(7, "#......#");
    tank.front() = tank.back() = "########";

    for (const char* kind : {"pizza_fish", "fish"}) {
        Scene scene(tank);
        for (int fish = 0; fish < 20; ++fish) scene.place(kind, {128, 112});
        const Range range = range_over(scene, *scene.start().named(kind), 20'000);
        EXPECT_GT(range.most.x - range.least.x, 140) << kind;

        for (const Actor& fish : scene.world().all<Actor>()) {
            if (fish.kind_name() != kind) continue;
            EXPECT_TRUE(fish.x > 32 && fish.x < 224 && fish.y > 32 && fish.y < 192) << kind;
            // A heading whose x is negative would mean an angle turned past the vertical, with the
            // fish on its back.
            EXPECT_GE(heading(fish.angle, 1).x, -tolerance) << kind;
        }
    }
}

TEST(Swimmers, ABlockerPensAPizzaFishIn) {
    auto rows = Scene::hall();
    rows[0] = rows[16];
    rows[0][2] = '#';
    Scene scene(rows);
    scene.place("pizza_fish", {1100, 300}).place("chase_hotdog_blocker", {960, 0}, {}, Vec2{32, 512}).start();
    EXPECT_NEAR(range_over(scene, scene.the<PizzaFish>(), 10'000).least.x, 1006, 3);
}

TEST(Swimmers, AFishDartsAwayFromTheHero) {
    Scene scene(Scene::hall());
    scene.place("fish", {150, 480}).run(12);
    EXPECT_GT(scene.the<Fish>().hspeed, units(25));
}

TEST(ChaseHotdog, HoversUntilTheTriggerAndThenRunsHimDown) {
    Scene scene(Scene::hall());
    scene.place("chase_hotdog", {800, 200}).place("chase_hotdog_trigger", on_floor(200, 32)).emerge();
    const Range range = range_over(scene, scene.the<ChaseHotdog>(), 200);
    EXPECT_EQ(range.most - range.least, (Vec2{0, 12}));
    scene.run(60, {Key::right});
    EXPECT_TRUE(scene.run_until([&] { return scene.hero().dead; }, {}, 400));
}

TEST(ChaseHotdog, ABlockerHoldsItBackAndAHelperLiftsItOver) {
    for (const bool helped : {false, true}) {
        Scene scene(Scene::hall());
        scene.place("chase_hotdog", {800, 400}).place("chase_hotdog_blocker", {600, 320}, {}, Vec2{32, 192});
        // The helper is 64 wide against the blocker's 32 and starts at the same x, so a hotdog
        // coming from the right meets it first. It also reaches 64 higher, to y 256.
        if (helped) scene.place("hotdog_helper_up", {600, 256}, {}, Vec2{64, 256});
        scene.emerge().the<ChaseHotdog>().start_chase();
        EXPECT_EQ(scene.run_until([&] { return scene.hero().dead; }).has_value(), helped);
    }
}

TEST(ChaseHotdog, TheLeftDaikonRunsItOver) {
    Scene scene(Scene::hall());
    scene.place("daikon_left", {500, 100}).start();
    // Created right on the daikon, so that a single frame is enough for them to meet.
    scene.world().create<ChaseHotdog>(scene.named("daikon_left")->centre(), 0);
    scene.run(1);
    EXPECT_EQ(scene.count<ChaseHotdog>(), 0);
    EXPECT_TRUE(scene.run_until([&] { return !scene.the<ChaseHotdogDead>().visible; }, {}, 36));
    EXPECT_TRUE(scene.run_until([&] { return scene.count<ChaseHotdogDead>() == 0; }));
}

} // namespace
} // namespace sorvane
