/*
 * Lets small animals loose in a plain hall and checks where they roam and how they answer to the
 * hero, to slime and to markers. The tests place an actor, let the scene run with right held or no
 * key at all until some state is reached, and then read positions and speeds on that very frame.
 * The last test shows that passing decor removes itself.
 */
#include <gtest/gtest.h>

#include "baked/sounds.h"
#include "enemies/animals/bird.h"
#include "enemies/animals/crab.h"
#include "enemies/animals/flies.h"
#include "enemies/animals/mouse.h"
#include "fixtures.h"

namespace sorvane {
namespace {

TEST(Strollers, KeepWithinTwoTilesOfTheirSpot) {
    for (const char* kind : {"mouse", "crab"}) {
        Scene scene(Scene::hall());
        const Range range =
            range_over(scene, *scene.place(kind, on_floor(640, 16)).start().named(kind), 10'000);
        // Two tiles are 64, so the animal must touch both 576 and 704; with equality, stopping
        // short fails as well as straying.
        EXPECT_EQ(range.least.x, 640 - 64) << kind;
        EXPECT_EQ(range.most.x, 640 + 64) << kind;
    }
}

TEST(Mouse, FleesForGoodAndIsGoneWhateverItMeets) {
    for (const std::string marker : {"mouse_end", "mouse_fall", ""}) {
        Scene scene(Scene::hall());
        scene.place("mouse", on_floor(150, 16));
        if (!marker.empty()) scene.place(marker, on_floor(400, 32));
        const int frames = scene.run_until([&] { return scene.count<Mouse>() == 0; }).value();
        // Both sides are booleans: with a marker the mouse must be gone in under 250 frames, and
        // without one it must take at least 250.
        EXPECT_EQ(frames < 250, !marker.empty()) << marker;
    }
}

TEST(Mouse, SplashesOnceInSlimeAndIsChangedByADrop) {
    Scene scene(Scene::hall());
    scene.place("mouse", on_floor(500, 16)).place("hurt_area", on_floor(416, 32), {}, Vec2{192, 32});
    scene.run(80);
    scene.world().create_named("drop", scene.the<Mouse>().position(), 0);
    scene.run(2);
    EXPECT_EQ(scene.stand_ins.audio.plays(snd_splash), 1);
    EXPECT_TRUE(scene.the<Mouse>().sprite_index->name.starts_with("spr_xmouse"));
}

TEST(Crab, StaysBuriedUntilHeIsWellAway) {
    Scene scene(Scene::hall());
    const Crab& crab = scene.place("crab", on_floor(150, 16)).emerge().the<Crab>();
    scene.run(300);
    // y grows downwards: buried is 16 below the floor line, and out is 16 above it.
    EXPECT_EQ(crab.y, Scene::floor_y + 16);
    ASSERT_TRUE(scene.run_until([&] { return crab.phase == Crab::Phase::out; }, {Key::right}));
    EXPECT_EQ(crab.y, Scene::floor_y - 16);
    EXPECT_GT(scene.hero().x, 150 + 280);
}

TEST(Birds, PeckNowAndThenAndFlyOffAwayFromHim) {
    for (const Bird::Species& species : Bird::every_species()) {
        SCOPED_TRACE(species.name);
        Scene scene(Scene::hall());
        const Bird& bird = scene.place(std::string(species.name), on_floor(500, 32)).emerge().the<Bird>();
        for (int peck = 0; peck < 2; ++peck) {
            EXPECT_TRUE(scene.run_until([&] { return bird.image_speed == 0; }, {}, 60));
            EXPECT_TRUE(scene.run_until([&] { return bird.image_frame() == 2; }, {}, 110));
        }
        ASSERT_TRUE(scene.run_until([&] { return bird.vspeed < 0; }, {Key::right}));
        EXPECT_TRUE(bird.shows(species.flight.right));
        // Read on the first frame with upward speed, so this is the gap at which the bird took
        // fright.
        EXPECT_NEAR(gap_between(bird.box(), scene.hero().box()), species.scare_distance, 4);
        EXPECT_TRUE(scene.run_until([&] { return scene.count<Bird>() == 0; }));
    }
}

TEST(Flies, ScatterWhenHeWalksInAndGatherWhenHeHasGone) {
    Scene scene(Scene::hall());
    const Flies& swarm = scene.place("flies", on_floor(400, 96)).emerge().the<Flies>();
    // How much farther from the centre the fly will be after its next step: positive when it
    // leaves, negative when it gathers. A fly going from 50 away to 65 away gives 15.
    const auto outward_speed = [&] {
        const Fly& fly = scene.the<Fly>();
        return length_of(fly.position() + fly.velocity() - swarm.centre()) -
               length_of(fly.position() - swarm.centre());
    };
    scene.run(600);
    for (const Fly& fly : scene.world().all<Fly>())
        EXPECT_LT(length_of(fly.position() - swarm.centre()), 115);

    ASSERT_TRUE(scene.run_until([&] { return swarm.fly_away; }, {Key::right}));
    EXPECT_NEAR(outward_speed(), units(15), 0.01);
    ASSERT_TRUE(scene.run_until([&] { return !swarm.fly_away; }, {Key::right}));
    EXPECT_NEAR(outward_speed(), -units(6), 0.01);
}

TEST(Decor, ClearsItselfAway) {
    for (const char* kind : {"snooze_z", "big_snooze_z", "boulder_possums"}) {
        Scene scene(Scene::hall());
        scene.place(kind, {600, 200});
        // Fails both when the thing lingers past 160 frames, as the optional is then empty, and
        // when it is gone within 20.
        EXPECT_GT(scene.run_until([&] { return scene.count(kind) == 0; }, {}, 160), 20) << kind;
    }
}

} // namespace
} // namespace sorvane
