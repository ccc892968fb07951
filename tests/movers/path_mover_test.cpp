/*
 * Pins down how route texts such as "U4|P0|D4" are read and timed, frame by frame, for the many
 * kinds that travel along them. A step has a letter and a whole number, and the route's second
 * value is the seconds per tile. Tables hold what differs between kinds: the start, the hard mode
 * factor, the length and the triggers they answer. Most movers here first stir on frame 7, which
 * is why tests run 6 frames before they measure.
 */
#include <gtest/gtest.h>

#include "baked/sounds.h"
#include "core/effects/puff.h"
#include "routes.h"

namespace sorvane {
namespace {

constexpr Vec2 home{640, 256};

TEST(PathMover, KeepsItsRhythmFrameForFrameAndNeverDrifts) {
    const struct {
        bool hard;
        int move;
        // Four tiles at 0.4 seconds make 4 * 24 = 96 frames, and the pause makes 24. Each has 3
        // more of rest, giving 99 + 27. Hard mode takes three quarters of the 96 and the 24 but
        // leaves the 3 as they are.
        int half_lap; // a move and a pause, each with its rest and rounded up
    } modes[] = {{false, 96, 99 + 27}, {true, 72, 75 + 21}};

    for (const auto& [hard, move, half_lap] : modes) {
        Scene scene(Scene::hall());
        scene.place("ud_platform", home, route("U4|P0|D4|P0", 0.4, {{"ease", true}}));
        scene.game().hard_mode = hard;
        scene.start().run(6);
        const Actor& platform = *scene.named("ud_platform");

        for (int frame = 0; frame < 100'000; ++frame, scene.run(1)) {
            // Progress stays at 1 through the rest and the pause. Each position is worked out from
            // the frame number and not from the one before, so even a tiny error that adds up over
            // 100,000 frames would break the tolerance.
            const double along = eased(Ease::in_out_quad, std::min(1.0, frame % half_lap / double(move)));
            const bool rising = frame / half_lap % 2 == 0;
            ASSERT_NEAR(platform.y, home.y - 128 * (rising ? along : 1 - along), 1e-9) << frame;
            ASSERT_EQ(platform.x, home.x);
        }
    }
}

TEST(PathMover, EachKindStartsReadsAndEndsItsRouteItsOwnWay) {
    // Marks a route that starts over. Such a mover must get beyond the 123 tiles of one pass,
    // while the others must stop exactly at their total.
    constexpr double for_ever = -1;
    const struct {
        const char* kind;
        std::vector<Override> more;
        int first_frame; // in which it has moved
        double hard_factor;
        // The route is "R120|R3". Some kinds take the first step as 12 tiles and stop after 15,
        // but the daikon takes all 120 and stops after 123.
        double tiles_in_all;
        const char* room = "Test";
    } kinds[] = {
        {"side_fire", {}, 7, 0.8, for_ever},
        {"big_fire_smoke", {{"delay", 1.0}}, 67, 0.9, for_ever},
        {"rising_water", {}, 7, 0.9, 12 + 3},
        {"rising_water_bottom", {}, 7, 0.9, 12 + 3},
        {"daikon_right", {}, 7, 0.8, 120 + 3},
        {"tall_spiky_block", {}, 7, 0.75, for_ever},
        {"wide_spiky_block", {}, 7, 0.9, for_ever, "Level17"},
        {"medium_spiky_block", {}, 2, 0.75, for_ever, "Level17"},
        {"medium_spiky_block", {{"delay", 2.0}}, 121, 0.75, for_ever},
        {"hook", {}, 7, 0.75, for_ever},
        {"hook", {{"no_repeat", true}}, 7, 0.75, 12 + 3},
        {"barrel_cannon", {{"ease", false}}, 7, 0.75, for_ever},
        {"saw", {{"set_path", true}, {"rotator_object", false}}, 7, 0.75, for_ever},
        {"balloon", {waiting}, 7, 1, for_ever},
    };

    for (const auto& expected : kinds) {
        SCOPED_TRACE(expected.kind);
        Scene scene(Scene::hall(), expected.room);
        scene.place(expected.kind, home, route("R120|R3", 0.1, expected.more));
        scene.game().hard_mode = true;
        const Actor& mover = *scene.start().named(expected.kind);

        EXPECT_EQ(scene.run_until([&] { return mover.x != home.x; }), expected.first_frame);
        // At 0.1 seconds a tile takes 6 frames, fewer by the kind's factor: with 0.75 the first
        // step is 32 / 4.5, about 7.1 pixels.
        EXPECT_NEAR(mover.x - home.x, 32 / (6 * expected.hard_factor), 1e-9);
        scene.run(1500);
        if (expected.tiles_in_all == for_ever)
            EXPECT_GT(mover.x - home.x, 123 * 32);
        else
            EXPECT_EQ(mover.x - home.x, expected.tiles_in_all * 32);
    }
}

TEST(PathMover, ATriggerStartsOnlyWhatListensToIt) {
    const std::vector<Override> free_saw{waiting, {"set_path", true}, {"rotator_object", false}};
    const struct {
        const char* kind;
        const char* target;
        bool starts;
        // A case that gives no list of its own waits for a trigger.
        std::vector<Override> more{waiting};
    } cases[] = {
        {"side_fire_left", "", true},
        {"wide_spiky_block", "", true},
        {"tall_spiky_block", "", false},
        {"tall_spiky_block", "tall_spiky_block", true},
        {"medium_spiky_block", "medium_spiky_block", false},
        {"raft", "raft", false},
        {"saw", "saw", false, free_saw},
        {"saw", "saw", false, {{"set_path", true}}}, // still an arm, waiting for a hub
    };

    for (const auto& [kind, target, starts, more] : cases) {
        Scene scene(Scene::hall());
        // So far above the hall he cannot touch the mover, and only the trigger at 160 can set it
        // off.
        scene.place(kind, {640, -700}, route("U1", 1, more));
        scene.place("movement_trigger", {160, 480}, {{"object_target", target}});
        scene.emerge();
        ASSERT_EQ(scene.named(kind)->y, -700) << kind;
        scene.run(60, {Key::right});
        EXPECT_EQ(scene.named(kind)->y < -700, starts) << kind << " named by '" << target << "'";
    }
}

TEST(PathMover, AMalformedRouteIsRefusedAtLoad) {
    const auto load = [](const char* text) {
        // Placing and starting are both inside the call, so a route may be refused at either
        // point.
        Scene(Scene::hall()).place("raft", home, route(text, 1)).start();
    };
    for (const char* text : {"", "X4", "u4", "U", "U4|", "|U4", "U4||D4", "U-4", "U4 ", "U1.5"})
        EXPECT_THROW(load(text), std::runtime_error) << text;
    for (const char* text : {"empty", "0", "T0", "R227|P0"}) EXPECT_NO_THROW(load(text)) << text;
}

TEST(PathMover, AMoveOfNoLengthEndsAtOnce) {
    Scene scene(Scene::hall());
    scene.place("raft", home, route("U0|R1", 0.5)).place("balloon", home, route("R2|L2", 0));
    scene.start().run(6);
    // At 0 seconds a tile, both tiles of the first move are done as soon as the balloon starts.
    EXPECT_EQ(scene.named("balloon")->x, home.x + 64);
    // The raft stays for another 33 frames, which is 0.5 * 60 + 3, the same sum that gives the
    // 27-frame pause at 0.4 seconds.
    scene.run(33);
    EXPECT_EQ(scene.named("raft")->position(), home);
    scene.run(1);
    EXPECT_GT(scene.named("raft")->x, home.x);
}

TEST(PathMover, ThudsOnlyInViewAndAfterTravelling) {
    const struct {
        const char* text;
        double x;
        int thuds;
    } cases[] = {{"D1|T9", 640, 1}, {"T0|D1|P0|T9", 640, 0}, {"D1|T9", 1100, 0}};

    for (const auto& [text, x, thuds] : cases) {
        Scene scene(Scene::hall());
        scene.place("medium_spiky_block", {x, 128}, route(text, 0.1)).start().run(40);
        EXPECT_EQ(scene.stand_ins.audio.plays(snd_big_thud), thuds) << text;
    }

    Scene scene(Scene::hall());
    scene.place("medium_spiky_block", {640, 128}, route("D1|T9", 0.1)).start();
    ASSERT_TRUE(scene.run_until([&] { return scene.count<Puff>() == 3; }));
    // The block has come down one tile, from 128 to 160, and the puffs begin 55 pixels below its
    // position.
    EXPECT_EQ(scene.the<Puff>().y, 128 + 32 + 63 - 8);
    scene.run(6);
    EXPECT_LT(scene.the<Puff>().y, 128 + 32 + 63 - 8 - 16);
}

} // namespace
} // namespace sorvane
