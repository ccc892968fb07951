/*
 * Plays short scenes with held keys and counted frames, then compares where the hero and his ride
 * ended up. A scene gets its actors by place, is started by emerge, and the actors are then looked
 * up by name and followed while it runs. Route steps make the expected places exact: R10 is ten
 * tiles of 32 pixels. Barrel tests first walk him in and then fire; dolphin tests share a fixture
 * that lays out the scene before each test.
 */
#include <gtest/gtest.h>

#include "art/movers/dolphin.h"
#include "movers/rides/hook.h"
#include "routes.h"

namespace sorvane {
namespace {

// The last frame holds no key, which lets go of space, so that a later press counts as a new one.
void jump_up(Scene& scene, int frames = 40) {
    scene.run(frames, {Key::space});
    scene.run(1);
}

TEST(RidingPlatform, WaitsForTheHeroAndThenCarriesHim) {
    for (const char* kind : {"raft", "lr_platform", "ud_platform"}) {
        SCOPED_TRACE(kind);
        Scene scene(Scene::hall());
        // Ten tiles right and four up: 128 + 10 * 32 = 448 and 480 - 4 * 32 = 352, where the
        // platform must stand at the end.
        scene.place(kind, {128, 480}, route("R10|U4|P99", 0.2, {waiting})).emerge();
        const Actor& platform = *scene.named(kind);
        EXPECT_EQ(platform.x, 128);

        scene.run(30, {Key::right, Key::space});
        scene.run(20);
        ASSERT_TRUE(scene.hero().on_platform());
        // Taken once he has landed; the same offset at the end shows that he was carried without
        // sliding.
        const double place = scene.hero().x - platform.x;
        scene.run(250);
        EXPECT_EQ(platform.position(), (Vec2{448, 352}));
        EXPECT_EQ(scene.hero().position(), platform.position() + (Vec2{place, -19}));
    }
}

TEST(Hook, KeepsHoldOfHimAtFullSpeedEveryWayUntilHeJumps) {
    Scene scene(Scene::hall());
    // Eight tiles up, ten right and four down lead from (160, 384) to (480, 256); he hangs 16
    // right of that and 77 below.
    scene.place("hook", {160, 384}, route("U8|R10|D4", 0.2, {waiting, {"no_repeat", true}}));
    scene.game().hard_mode = true;
    scene.emerge().run_until([&] { return scene.hero().x > 170; }, {Key::right});
    EXPECT_EQ(scene.the<HookChain>().links(), 11);
    EXPECT_EQ(scene.the<Hook>().y, 384);

    jump_up(scene, 12);
    // Checked before each frame, so a grip lost for a single frame fails too.
    for (int frame = 0; frame < 300; ++frame, scene.run(1)) ASSERT_TRUE(scene.hero().climbing()) << frame;
    EXPECT_EQ(scene.hero().position(), (Vec2{480 + 16, 256 + 77}));
    EXPECT_EQ(scene.the<HookChain>().position(), scene.the<Hook>().position());

    scene.tap(Key::space);
    EXPECT_TRUE(scene.run_until([&] { return scene.hero().on_ground; }, {Key::right}, 120));
}

// A barrel on the floor in front of him, with him just inside it.
void walk_into_barrel(Scene& scene, std::vector<Override> settings) {
    scene.place("barrel_cannon", {256, 480}, std::move(settings)).emerge();
    ASSERT_TRUE(scene.run_until([&] { return scene.hero().in_cannon(); }, {Key::right}));
}

void fire(Scene& scene) {
    scene.run(1, {Key::space});
    ASSERT_EQ(scene.run_until([&] { return !scene.hero().in_cannon(); }), 12);
}

TEST(BarrelCannon, FiresHimTheWayItPoints) {
    // Degrees. Each direction is 90 less the barrel's angle: 90 - 0, 90 - 45 and, flipped on
    // entry, 90 - (90 - 135) = 135.
    const struct {
        std::vector<Override> settings;
        double direction;
    } barrels[] = {
        {{}, 90},
        {{{"starting_angle", 45.0}}, 45},
        {{{"starting_angle", 90.0}, {"flip_on_enter", true}, {"flip_distance", -135.0}}, 135},
    };

    for (const auto& [settings, direction] : barrels) {
        Scene scene(Scene::hall());
        walk_into_barrel(scene, settings);
        const Actor& barrel = *scene.named("barrel_cannon");
        // Read before the wait and the shot, so that the last checks show barrel and arrow back at
        // it.
        const double resting_angle = barrel.angle;
        scene.run(20);
        fire(scene);
        EXPECT_NEAR(direction_of(scene.hero().velocity()), direction, 1) << direction;
        EXPECT_NEAR(length_of(scene.hero().velocity()), units(86), 0.3) << direction;
        scene.run(30);
        EXPECT_EQ(barrel.angle, resting_angle);
        EXPECT_EQ(scene.named("barrel_cannon_arrow")->angle, resting_angle);
    }
}

TEST(BarrelCannon, ATurningOneHoldsStillWhileItFiresAndANotchedOneDoesNot) {
    const struct {
        Override setting;
        bool holds_still;
    } barrels[] = {{{"turn_speed", 100.0}, true}, {{"p_rotate", true}, false}};

    for (const auto& [setting, holds_still] : barrels) {
        Scene scene(Scene::hall());
        walk_into_barrel(scene, {setting});
        const Actor& barrel = *scene.named("barrel_cannon");
        scene.run(20);
        // Both barrels fire at the same point of a 48-frame count, however long he took to get in.
        scene.run_until([&] { return scene.world().room_frame() % 48 == 4; });

        scene.run(1, {Key::space});
        const double aim = barrel.angle;
        // By the count in fire he leaves on the 12th frame after the press, so this is the last
        // one with him inside.
        scene.run(11);
        EXPECT_EQ(barrel.angle == aim, holds_still) << setting.name;
        scene.run(5);
        EXPECT_GT(barrel.angle, aim) << setting.name;
    }
}

TEST(BarrelCannon, AWaitingOneCarriesHimOffAndCanFireHimIntoTheNext) {
    Scene scene(Scene::hall());
    // Level with the end of the other barrel's route, 480 - 8 * 32 = 224. That one starts at an
    // angle of 90, so it fires him flat to the right, into this one.
    scene.place("barrel_cannon", {448, 224});
    walk_into_barrel(scene, route("U8|P99", 0.2, {waiting, {"starting_angle", 90.0}}));
    scene.run(120);
    EXPECT_EQ(scene.hero().position(), (Vec2{256, 224}));

    fire(scene);
    scene.run(40);
    EXPECT_TRUE(scene.hero().in_cannon());
    EXPECT_EQ(scene.hero().position(), (Vec2{448, 224}));
}

class Dolphin : public testing::Test {
protected:
    Dolphin() {
        scene.place("the_dolphin", {480, 466},
                    route("R105|L5", 0.1, {{"dialog_text", "Any room?|Hop on."}, {"delay", 1.5}}));
        scene.place("rocket_stop", {480 + 105 * 32 + 96, 466});
    }

    bool talks_on_approach() {
        scene.emerge();
        // Stops at whichever comes first, the dialog or 440, which is 40 short of the dolphin.
        scene.run_until([&] { return scene.game().dialog_box_open || scene.hero().x > 440; }, {Key::right});
        return scene.game().dialog_box_open;
    }

    void ride_to_the_end() {
        const Actor& picture = *scene.named("the_dolphin_image");
        scene.run_until([&] { return scene.hero().x > 515; }, {Key::right});
        scene.run(30);
        jump_up(scene);
        scene.run(60);
        EXPECT_TRUE(picture.shows(spr_the_dolphin_swim));

        scene.run(700);
        // The end of R105, so the L5 that follows must not have taken it back.
        EXPECT_EQ(picture.x, 480 + 105 * 32);
        EXPECT_TRUE(picture.shows(spr_the_dolphin_right));
        EXPECT_TRUE(scene.hero().on_platform());
        // Expected for the possum too, to whom nothing was said.
        EXPECT_TRUE(scene.game().dolphin_dialog_read);
    }

    // Members are initialised before the constructor's body, which places actors in it. Its 130
    // tiles make 4160 pixels, enough for the stop at 3936.
    Scene scene{long_hall(130)};
};

TEST_F(Dolphin, TalksAndThenFerriesHimAlongItsFirstMove) {
    ASSERT_TRUE(talks_on_approach());
    EXPECT_NEAR(scene.hero().bbox_right(), 480 - 200 + 6 * 2.6, 6);
    // Bounded, so that a dialog that does not close fails the next line instead of hanging the
    // test.
    for (int press = 0; press < 200 && scene.game().dialog_box_open; ++press) scene.tap(Key::space);
    ASSERT_FALSE(scene.game().dialog_box_open);
    EXPECT_TRUE(scene.named("the_dolphin_image")->shows(spr_the_dolphin_right));
    scene.run(60);
    ride_to_the_end();
}

TEST_F(Dolphin, SaysNothingOnARetry) {
    scene.game().dolphin_dialog_read = true;
    EXPECT_FALSE(talks_on_approach());
    ride_to_the_end();
}

TEST_F(Dolphin, SaysNothingToThePossum) {
    scene.game().possum_mode = true;
    EXPECT_FALSE(talks_on_approach());
    ride_to_the_end();
}

} // namespace
} // namespace sorvane
