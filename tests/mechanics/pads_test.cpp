/*
 * Checks springs, mushrooms and flippers by the speed or height they give to what touches them.
 * The hero is tested by playing: he walks or jumps onto a pad and the scene runs until his state
 * changes. Other kinds are represented by one actor that claims to be any of them, so the pads'
 * answer to each kind can be read directly from its speed.
 */
#include <gtest/gtest.h>

#include "art/mechanics/pads.h"
#include "baked/sounds.h"
#include "fixtures.h"
#include "mechanics/crates/crates.h"

namespace sorvane {
namespace {

// Tells a pad through thrown_as which kind it is to be treated as, which spares building the real
// sundae, boulder or baby. The kind is fixed when the actor is created.
class Dummy final : public Actor, public Throwable {
public:
    static constexpr std::string_view name = "test_dummy";
    explicit Dummy(Thrown as) : Actor(spr_spring), what(as) {}
    Thrown thrown_as() const override { return what; }

    Thrown what;
};

TEST(Pads, ThrowTheHeroAsHighAsTheLevelsAssume) {
    // Heights are pixels between the floor and his feet at the top of the flight. The scene's room
    // name alone decides between land and sea values; a spring gives 162 in Test and 338 in
    // SeaTest.
    const struct {
        const char* kind;
        Vec2 at;
        double land_height;
        double sea_height;
    } cases[] = {
        {"spring", on_floor(160), 162, 338},
        {"big_spring", on_floor(160), 468, 1027},
        {"mushroom_bottom", on_floor(160), 270, 592},
        {"tall_mushroom", on_floor(160, 36), 270, 592},
    };
    for (const auto& pad : cases) {
        for (const bool sea : {false, true}) {
            Scene scene(Scene::hall(), sea ? "SeaTest" : "Test");
            scene.place(pad.kind, pad.at)
                .emerge()
                .run_until([&] { return scene.hero().springing; }, {Key::right});
            // Negative speed is upward, so the first frame with vspeed at zero or more is the top
            // of the flight.
            scene.run_until([&] { return scene.hero().vspeed >= 0; });
            EXPECT_NEAR(floor_y - 1 - scene.hero().bbox_bottom(), sea ? pad.sea_height : pad.land_height, 1)
                << pad.kind;
            // Pads differ in which of the two sounds they play, so the sum checks for one throw
            // with one sound whatever the pad.
            EXPECT_EQ(scene.stand_ins.audio.plays(snd_spring_boing) + scene.stand_ins.audio.plays(snd_bounce),
                      1);
        }
    }
}

TEST(Pads, WallMushroomsThrowHimAcrossTheRoom) {
    Scene scene(Scene::hall());
    scene.place("mushroom_left", on_floor(32, 64)).place("mushroom_right", on_floor(480, 64)).emerge();
    scene.run_until([&] { return scene.hero().big_spring; }, {Key::left});
    EXPECT_DOUBLE_EQ(scene.hero().hspeed, units(100));
    scene.run_until([&] { return scene.hero().hspeed <= 0; });
    // Exactly -100 units means that the second mushroom threw him back; had he merely slowed down,
    // the wait would have ended near zero.
    EXPECT_DOUBLE_EQ(scene.hero().hspeed, -units(100));
}

TEST(Pads, ThrowOtherKindsEachInItsOwnWay) {
    constexpr double seen = 400;
    constexpr double unseen = 1150;
    // Position matters for some pairs only: a big_spring throws a sundae at x 400 but not at 1150,
    // whereas it throws maureen at 1150 too. A speed of zero stands for a kind that the pad leaves
    // alone.
    const struct {
        const char* pad;
        double x;
        Thrown what;
        Vec2 speed;
    } cases[] = {
        {"spring", unseen, Thrown::sundae, {0, -74}},
        {"spring", seen, Thrown::huge_crate, {0, 0}},
        {"big_spring", seen, Thrown::sundae, {0, -132}},
        {"big_spring", unseen, Thrown::sundae, {0, 0}},
        {"big_spring", unseen, Thrown::maureen, {0, -112}},
        {"mushroom_bottom", seen, Thrown::cutscene_baby, {0, -50}},
        {"mushroom_left", seen, Thrown::sausage, {0, 0}},
        {"flipper_left", seen, Thrown::boulder, {41, -82}},
        {"flipper_right", seen, Thrown::maureen, {-41, -82}},
        {"flipper_left", seen, Thrown::sausage, {0, 0}},
    };
    for (const auto& [pad, x, what, speed] : cases) {
        Scene scene(Scene::hall());
        scene.place(pad, {x, 300}).run(2);
        const auto& dummy = scene.world().create<Dummy>({x, 290}, 0, what);
        // One frame only, so that the speeds are read as the pad set them, before later frames can
        // change them.
        scene.run(1);
        EXPECT_NEAR(dummy.hspeed, units(speed.x), 1e-9) << pad;
        EXPECT_NEAR(dummy.vspeed, units(speed.y), 1e-9) << pad;
    }
}

TEST(Spring, IsDeadWhileItsCrateFalls) {
    Scene scene(Scene::hall());
    scene.emerge();
    auto& crate = scene.world().create<SmallCrate>({640, 0}, 0);
    // The spring lies right on the hero, so he touches it from the start and only the falling
    // crate can delay the throw. The crate has to be on the ground when springing begins.
    scene.world().create<Spring>(scene.hero().position(), 0).crate = crate;
    const int frames = scene.run_until([&] { return scene.hero().springing; }).value();
    EXPECT_GT(frames, 50);
    EXPECT_TRUE(crate.on_ground);
}

TEST(BigSpring, ThrowsAHugeCrateUnlessItRidesOnOne) {
    for (const bool placed : {false, true}) {
        Scene scene(Scene::hall());
        if (placed) scene.place("big_spring", on_floor(656));
        scene.place("huge_crate", on_floor(640, 200), {flag("has_spring")});
        // The crate starts at y 312 and would only fall, so y below 100 means it was thrown. The
        // spring it brings along through has_spring must not do that; the one placed separately
        // must.
        EXPECT_EQ(scene.run_until([&] { return scene.the<HugeCrate>().y < 100; }, {}, 200).has_value(),
                  placed);
    }
}

TEST(Flipper, BlocksFromTheSideAndThrowsFromAbove) {
    Scene scene(Scene::hall());
    scene.place("flipper_left", on_floor(176, 16)).emerge().run(60, {Key::right});
    // The flipper is placed at x 176, but he is stopped with his right edge at 159, so what blocks
    // him begins at 160.
    EXPECT_EQ(scene.hero().bbox_right(), 159);

    leap(scene, {Key::space, Key::right});
    ASSERT_TRUE(scene.run_until([&] { return scene.hero().big_spring; }));
    EXPECT_DOUBLE_EQ(scene.hero().vspeed, -units(82));
    EXPECT_DOUBLE_EQ(scene.hero().hspeed, units(41));
    scene.run(6);
    // The flipper is raised by 30 degrees six frames after the throw and is level again by frame
    // 30.
    EXPECT_NEAR(scene.named("flipper_left")->angle, 30, 0.1);
    scene.run(24);
    EXPECT_EQ(scene.named("flipper_left")->angle, 0);

    Scene possum(Scene::hall());
    EXPECT_EQ(
        in_mode(possum.place("flipper_left", {176, 300}), Mode::possum).start().count("flipper_left_blocker"),
        0);
}

TEST(GrowShroom, BecomesATallMushroom) {
    Scene scene(Scene::hall());
    // An empty optional compares less than any number, so this also fails if the mushroom never
    // finishes growing.
    EXPECT_GT(frames_until_count(scene.place("grow_shroom", on_floor(320, 96)), "tall_mushroom", 1), 120);
    EXPECT_EQ(scene.count("grow_shroom"), 0);
}

} // namespace
} // namespace sorvane
