/*
 * Checks what walking enemies do on touch, how they patrol and when they act. The first test goes
 * by kind name alone and covers enemies of every sort, with a fresh scene for each so that one
 * death cannot colour the next. The others place walkers on the hall's floor or on the shelf and
 * read them through the Walker, Thrower or SuspiciousSoda type. Hard mode is set on the game
 * before the enemy is placed, and the room's name can change what it does.
 */
#include <gtest/gtest.h>

#include "enemies/walkers/soda.h"
#include "enemies/walkers/throwers.h"
#include "fixtures.h"
#include "platform/world/kind_registry.h"

namespace sorvane {
namespace {

TEST(Enemies, EveryOneKillsTheHeroAndNoAnimalDoes) {
    const auto kills = [](const char* kind) {
        Scene scene(Scene::hall());
        Tovrik& hero = scene.emerge().hero();
        const Box box = scene.world().kinds().find(kind)->box();
        // Lines up the kind's box with the hero whatever its size: its left edge falls on his x
        // and its bottom 8 below his y. A box with left 4 and bottom 48 puts the instance at his x
        // - 4 and y - 40.
        hero.create_named(kind, hero.position() - Vec2{box.left + 0.0, box.bottom - 8.0});
        scene.run(1);
        return scene.hero().dead;
    };
    for (const char* kind :
         {"burger_bully",         "suspicious_soda", "soda_bits",        "bad_bucket",    "chicken_leg",
          "musty_mustard",        "mustard_ball",    "sick_sundae",      "chase_maureen", "horrid_hotdog",
          "hotdog_sausage",       "big_sausage",     "cheeky_chocolate", "floss",         "floss_bomb",
          "flying_pizza_punk",    "pizza_fish",      "chase_hotdog",     "dodgy_donut",   "idiot_icecream",
          "idiot_icecream_scoop", "freaky_fries",    "pizza_punk",       "lazy_loaf"}) {
        EXPECT_TRUE(kills(kind)) << kind;
    }
    // A defeated hotdog is in this list too: the live one kills, its remains do not.
    for (const char* kind : {"mouse", "crab", "crow", "fish", "boulder_possums", "chase_hotdog_dead"}) {
        EXPECT_FALSE(kills(kind)) << kind;
    }
}

// Hard mode's factor depends on kind and room. The bully goes from 8 to 12, but only to 9.6 in
// Level36; the soda doubles to 16; the bucket goes from 4 to 6, yet keeps 4 in Level49, where the
// mustard still gains half.
TEST(Walkers, PatrolFromLedgeToWallAtTheirOwnPace) {
    const struct {
        const char* kind;
        double height;
        const char* room;
        bool hard_mode;
        double speed;
    } walkers[] = {
        {"burger_bully", 48, "Test", false, 8},     {"burger_bully", 48, "Test", true, 12},
        {"burger_bully", 48, "Level36", true, 9.6}, {"suspicious_soda", 64, "Test", false, 8},
        {"suspicious_soda", 64, "Test", true, 16},  {"bad_bucket", 64, "Test", false, 4},
        {"bad_bucket", 64, "Test", true, 6},        {"bad_bucket", 64, "Level49", true, 4},
        {"musty_mustard", 64, "Test", false, 2.4},  {"musty_mustard", 64, "Level49", true, 3.6},
    };

    for (const auto& given : walkers) {
        SCOPED_TRACE(std::string(given.kind) + " in " + given.room);
        Scene scene(hall_with_shelf(), given.room);
        scene.game().hard_mode = given.hard_mode;
        scene.place(given.kind, on_shelf(800, given.height)).run(1);
        const Walker& walker = scene.the<Walker>();
        EXPECT_NEAR(walker.hspeed, units(given.speed), tolerance);

        const Range range = range_over(scene, walker, 3000);
        // The shelf begins at 640, so a walker hangs about 10 over the ledge before it turns.
        EXPECT_NEAR(range.least.x, 630, 5);
        EXPECT_NEAR(range.most.x, 931, 4);
        EXPECT_EQ(range.least.y, range.most.y);
    }
}

TEST(Walkers, ASpringOnTheHeadBouncesTheHeroClearOfIt) {
    // std::pair turns the first literal into a const char*, so names of different lengths fit the
    // one type deduced from it.
    for (const auto& [kind, height] : {std::pair{"burger_bully", 48},
                                       {"suspicious_soda", 64},
                                       {"bad_bucket", 64},
                                       {"musty_mustard", 64}}) {
        Scene scene(Scene::hall());
        scene.place(kind, on_floor(600, height), {{"has_spring", true}, {"walk_speed", 0.5}}).emerge();
        const Walker& walker = scene.the<Walker>();
        EXPECT_EQ(scene.named("spring")->position(), (walker.position() + Vec2{2, -12})) << kind;

        scene.hero().place_at({walker.centre().x, 100});
        // Faster than 60 units upward can only come from the spring, as no key is held. He must
        // also be alive, so the spring has to act before the walker's touch does.
        EXPECT_TRUE(scene.run_until([&] { return scene.hero().vspeed < -units(60); }, {}, 90)) << kind;
        EXPECT_FALSE(scene.hero().dead) << kind;
    }
}

TEST(Soda, BlowsUpSoonAfterTheHeroComesNearAndLeavesItsSpring) {
    for (const auto& [hard_mode, fuse] : {std::pair{false, 53}, {true, 29}}) {
        Scene scene(Scene::hall());
        scene.game().hard_mode = hard_mode;
        scene.place("suspicious_soda", on_floor(500, 64), {{"left_idle", true}, {"has_spring", true}})
            .emerge();
        const SuspiciousSoda& soda = scene.the<SuspiciousSoda>();
        ASSERT_TRUE(scene.run_until([&] { return soda.detonate; }, {Key::right}));
        EXPECT_NEAR(soda.centre().x - scene.hero().x, 98, 5);

        // He walks away while the fuse burns, and the count starts on the frame that detonate was
        // first seen.
        EXPECT_EQ(scene.run_until([&] { return scene.count("explosion") == 1; }, {Key::left}), fuse);
        EXPECT_EQ(scene.count("suspicious_soda"), 0);
        EXPECT_EQ(scene.count("soda_bits"), 4);
        EXPECT_EQ(scene.count("spring"), 1);
        scene.run(60, {Key::left});
        // An empty optional compares less than any number, so this also fails if some bits are
        // still there after the 90 frames.
        EXPECT_GT(scene.run_until([&] { return scene.count("soda_bits") == 0; }, {Key::left}, 90), 0);
    }
}

TEST(Soda, AFloaterBobsAndSensesHimFromFurtherOff) {
    Scene scene(Scene::hall());
    scene.place("suspicious_soda", on_floor(500, 80), {{"right_idle", true}, {"floater", true}}).start();
    const SuspiciousSoda& soda = scene.the<SuspiciousSoda>();
    const Range range = range_over(scene, soda, 120);
    EXPECT_EQ(range.most - range.least, (Vec2{0, 12}));
    ASSERT_TRUE(scene.emerge().run_until([&] { return soda.detonate; }, {Key::right}));
    // 146 against the 98 of a standing soda: a floater notices him about 48 sooner.
    EXPECT_NEAR(soda.centre().x - scene.hero().x, 146, 5);
}

TEST(Throwers, StopFireAndWalkOnToTheirOwnBeat) {
    const struct {
        const char* kind;
        const char* shot;
        int shots;
        bool hard_mode;
        int period;
    } throwers[] = {
        {"bad_bucket", "chicken_leg", 2, false, 240},
        {"bad_bucket", "chicken_leg", 2, true, 180},
        {"musty_mustard", "mustard_ball", 1, false, 240},
        {"musty_mustard", "mustard_ball", 1, true, 120},
    };

    for (const auto& given : throwers) {
        SCOPED_TRACE(given.kind);
        Scene scene(Scene::hall());
        scene.game().hard_mode = given.hard_mode;
        scene.place(given.kind, on_floor(700, 64)).start();
        // The first shot comes 52 frames after the beat falls due, so at 292 for a period of 240.
        EXPECT_EQ(frames_to_next(scene, given.shot), given.period + 52);
        EXPECT_EQ(scene.count(given.shot), given.shots);
        EXPECT_EQ(scene.the<Thrower>().hspeed, 0);
        scene.run(30);
        EXPECT_GT(scene.the<Thrower>().hspeed, 0);
        // Counted from shot to shot, the stop adds nothing: 30 frames already run and 210 more
        // make 240.
        EXPECT_EQ(frames_to_next(scene, given.shot), given.period - 30);
    }
}

TEST(Throwers, AMustardBallFliesLowEnoughToHitAStandingHero) {
    Scene scene(Scene::hall());
    scene.place("musty_mustard", on_floor(600, 64), {{"face_left", true}}).emerge();
    EXPECT_TRUE(scene.run_until([&] { return scene.hero().dead; }, {}, 450));
}

TEST(Throwers, AMustardSkipsTheStopThatFallsDueInATurn) {
    Scene scene(hall_with_shelf());
    // 931 is where a walker turns at the wall. Starting 235 frames' walk short of it puts the turn
    // just before the beat at 240, so that stop is passed over and the ball comes at 480 + 52 =
    // 532.
    scene.place("musty_mustard", on_shelf(931 - 235 * units(2.4), 64)).start();
    EXPECT_EQ(frames_to_next(scene, "mustard_ball"), 2 * 240 + 52);
}

} // namespace
} // namespace sorvane
