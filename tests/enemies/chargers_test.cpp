/*
 * Puts chargers and donuts through sight, charge, stun, turn, fall and death in halls shaped for
 * the purpose. Some tests edit the rows of map text, where one character is a tile of 32, then
 * place actors and wait for flags such as charging, stunned or slow_down. Several waits demand an
 * exact number of frames, so a change to an enemy's timing shows up here. Speeds are given in
 * units, with a minus sign for left and up.
 */
#include <gtest/gtest.h>

#include "baked/sounds.h"
#include "enemies/chargers/charger.h"
#include "enemies/chargers/donut.h"
#include "fixtures.h"

namespace sorvane {
namespace {

// The hero stands on a step at the left, in a charger's sight and out of its reach.
std::vector<std::string> hall_with_step() {
    auto rows = Scene::hall();
    rows[14].replace(0, 3, "##S");
    rows[15].replace(0, 3, "###");
    // Rows 14 and 15 make the step, 64 high and 96 wide. The S stands in row 14, so its column in
    // the floor row is filled as well.
    rows[16][2] = '#';
    return rows;
}

TEST(Charger, WandersItsLedgeUntilItSeesHim) {
    Scene scene(hall_with_shelf());
    const Charger& sundae = scene.place("sick_sundae", on_shelf(800, 48)).emerge().the<Charger>();
    const Range range = range_over(scene, sundae, 1500);
    // Both ends must be reached to within 2, so a sundae that stands still fails too.
    EXPECT_NEAR(range.least.x, 630, 2);
    EXPECT_NEAR(range.most.x, 926, 2);
    EXPECT_FALSE(sundae.charging);
}

TEST(Charger, SpotsHimChargesAndIsThrownBackByTheWall) {
    const struct {
        const char* kind;
        double height;
        bool hard_mode;
        double top_speed;
    } cases[] = {
        {"sick_sundae", 48, false, 18}, {"sick_sundae", 48, true, 27}, {"chase_maureen", 64, false, 18}};

    for (const auto& given : cases) {
        SCOPED_TRACE(given.kind);
        Scene scene(hall_with_step());
        scene.game().hard_mode = given.hard_mode;
        const Charger& charger =
            scene.place(given.kind, on_floor(240, given.height), {{"wait", true}}).start().the<Charger>();
        // The charge must start after exactly 12 frames, with the mark still shown; the mark is
        // gone again by the time top speed is reached.
        EXPECT_EQ(scene.run_until([&] { return charger.charging; }), 12);
        EXPECT_EQ(scene.count<Exclamation>(), 1);
        ASSERT_TRUE(
            scene.run_until([&] { return nearly_equal(charger.hspeed, -units(given.top_speed)); }, {}, 48));
        EXPECT_EQ(scene.count<Exclamation>(), 0);
        EXPECT_GT(scene.count("heart"), 0);

        ASSERT_TRUE(scene.run_until([&] { return charger.stunned; }));
        EXPECT_EQ(charger.velocity(), (Vec2{units(14), -units(30)}));
        EXPECT_EQ(scene.run_until([&] { return charger.hspeed < 0; }), 12);
        // The step is 3 tiles wide, so its side is at x 96, and 8 is the slack. However often the
        // charger is thrown back, it may not get past that.
        EXPECT_GE(range_over(scene, charger, 600).least.x, 96 - 8);
    }
}

TEST(Charger, SkidsRoundWhenHeGetsBehindItAndGivesUpOnlyIfItMay) {
    for (const bool can_give_up : {false, true}) {
        Scene scene(hall_with_shelf());
        scene.place("sick_sundae", on_floor(500, 48), {{"wait", true}, {"can_give_up", can_give_up}})
            .emerge();
        const Charger& sundae = scene.the<Charger>();
        ASSERT_TRUE(scene.run_until([&] { return sundae.hspeed < -units(10); }, {Key::right}));

        // He is put behind it while it charges left, so it has to brake and slide before it can
        // come back: 41 frames from slow_down to moving right.
        scene.hero().place_at(on_floor(650, 21));
        ASSERT_TRUE(scene.run_until([&] { return sundae.slow_down; }, {}, 24));
        EXPECT_EQ(scene.stand_ins.audio.plays(snd_skid), 1);
        EXPECT_EQ(scene.run_until([&] { return sundae.hspeed > 0; }), 41);

        scene.hero().place_at(on_shelf(800, 21));
        scene.run(6 * 24);
        // Two booleans that must differ: 144 frames after he is put up on the shelf, a sundae that
        // can give up has stopped, and the other is still charging.
        EXPECT_NE(sundae.charging, can_give_up);
    }
}

TEST(Charger, LandsFlushOnAPillarUnderEitherCorner) {
    auto rows = Scene::hall();
    rows[10][20] = '#';
    // The pillar is tile 20 of row 10: x 640 to 671, with its top at 320. The two starts bring the
    // sundae down over its left end and its right end, and flush means a bottom of 319.
    for (const double x : {640 - 33, 671 - 5}) {
        Scene scene(rows);
        scene.place("sick_sundae", {x, 100}, {{"wait", true}}).run(120);
        EXPECT_EQ(scene.the<Charger>().bbox_bottom(), 319) << x;
    }
}

TEST(Charger, SundaesStandOnAndBlockEachOther) {
    Scene scene(Scene::hall());
    scene.place("sick_sundae", on_floor(600, 48))
        .place("sick_sundae", on_floor(700, 48), {{"face_left", true}});
    // This one falls from y 100 onto the one placed below it.
    scene.place("sick_sundae", {900, 100}, {{"wait", true}})
        .place("sick_sundae", on_floor(900, 48), {{"wait", true}});
    scene.run(300);
    ASSERT_EQ(scene.count<SickSundae>(), 4);
    for (const SickSundae& sundae : scene.world().all<SickSundae>()) {
        EXPECT_FALSE(sundae.dead);
        EXPECT_EQ(sundae.hspeed, 0);
        EXPECT_EQ(sundae.touching<SickSundae>(), nullptr);
    }
}

TEST(Charger, DiesOfAHazardOrAHugeCrateAndOnlyADeadSundaeIsHarmless) {
    for (const char* kind : {"sick_sundae", "chase_maureen"}) {
        for (const char* killer : {"horrid_hotdog", "huge_crate"}) {
            SCOPED_TRACE(std::string(kind) + " and " + killer);
            Scene scene(Scene::hall());
            const Charger& charger =
                scene.place(kind, on_floor(500, 64)).place(killer, on_floor(500, 40)).start().the<Charger>();
            ASSERT_TRUE(scene.run_until([&] { return charger.dead; }, {}, 10));
            EXPECT_EQ(charger.spares_hero(), kind == SickSundae::name);
            EXPECT_TRUE(scene.run_until([&] { return scene.count<Charger>() == 0; }, {}, 90));
        }
    }
}

TEST(Charger, SinksInQuicksandAndTakesItsMarkWithIt) {
    Scene scene(Scene::hall());
    scene.place("quicksand_area", {160, 416}, {}, Vec2{96, 96})
        .place("sick_sundae", {180, 416 - 40}, {{"wait", true}});
    ASSERT_TRUE(scene.run_until([&] { return scene.the<Charger>().vspeed == units(3); }, {}, 5));
    scene.hero().place_at({80, 420});
    ASSERT_TRUE(scene.run_until([&] { return scene.count<Exclamation>() == 1; }, {}, 12));

    scene.world().create_named("idiot_icecream_scoop", scene.the<Charger>().centre(), 0);
    scene.run(1);
    // In the test of hazards a dead charger has up to 90 frames to go; in quicksand it must be
    // gone after one, and its mark may not outlive it.
    EXPECT_EQ(scene.count<Charger>(), 0);
    EXPECT_EQ(scene.count<Exclamation>(), 0);
}

TEST(Charger, IsThrownBySpringsAndFlippers) {
    const struct {
        const char* kind;
        const char* pad;
        double speed;
    } cases[] = {{"sick_sundae", "spring", 74},
                 {"sick_sundae", "big_spring", 132},
                 {"chase_maureen", "big_spring", 112},
                 {"sick_sundae", "flipper_left", 82},
                 {"chase_maureen", "flipper_right", 82}};

    for (const auto& given : cases) {
        Scene scene(Scene::hall());
        scene.place(given.kind, {500, 200}, {{"wait", true}}).place(given.pad, on_floor(500, 32));
        // The speed is read on the first frame it points up, before later frames can change it.
        ASSERT_TRUE(scene.run_until([&] { return scene.the<Charger>().vspeed < 0; }));
        EXPECT_NEAR(scene.the<Charger>().vspeed, -units(given.speed), tolerance) << given.pad;
    }
}

TEST(Donut, RollsFromWallToWallOverAPit) {
    auto rows = Scene::hall();
    // Columns 20 to 23 of the floor row are opened, a gap 128 wide from x 640.
    rows[16].replace(20, 4, "....");
    for (const auto& [hard_mode, run_up] : {std::pair{false, 200}, {true, 100}}) {
        Scene scene(rows);
        scene.game().hard_mode = hard_mode;
        const DodgyDonut& donut = scene.place("dodgy_donut", on_floor(300, 40)).start().the<DodgyDonut>();
        EXPECT_EQ(scene.run_until([&] { return nearly_equal(donut.hspeed, units(40)); }), run_up);
        ASSERT_TRUE(scene.run_until([&] { return !donut.charging; }));
        EXPECT_NEAR(donut.bbox_right(), 1244, 7);

        EXPECT_EQ(scene.run_until([&] { return donut.charging; }), 48);
        EXPECT_EQ(donut.y, Scene::floor_y - 40);
        // From 0 to 40 in 200 frames is 0.2 a frame, and in 100 frames 0.4. A span of 0.3 plus or
        // minus 0.11 takes in the first step of both modes.
        EXPECT_NEAR(donut.hspeed, -units(0.3), units(0.11));
    }
}

TEST(Donut, TwoBounceApart) {
    Scene scene(Scene::hall());
    scene.place("dodgy_donut", on_floor(500, 40))
        .place("dodgy_donut", on_floor(700, 40), {{"face_left", false}});
    // The wait looks at one donut, and the loop then demands that both were thrown off by that
    // same frame.
    ASSERT_TRUE(scene.run_until([&] { return !scene.the<DodgyDonut>().charging; }));
    for (const DodgyDonut& donut : scene.world().all<DodgyDonut>()) {
        EXPECT_EQ(donut.hspeed, donut.x < 600 ? -units(14) : units(14));
    }
}

} // namespace
} // namespace sorvane
