/*
 * Puts crates of several sizes through pushing, falling, stacking, riding on platforms, sinking
 * and floating. Most scenes are the plain hall or a hall with a pit, altered tile by tile where a
 * wall, shelf or ceiling is needed; row and column times 32 give a tile's pixel position. Two
 * small actors supply the liquid surfaces that the floating crates look for.
 */
#include <gtest/gtest.h>

#include "baked/sounds.h"
#include "fixtures.h"
#include "mechanics/crates/crates.h"
#include "mechanics/crates/float_crate.h"
#include "mechanics/platforms/rotator.h"

namespace sorvane {
namespace {

// Its surface is simply its own y, so a test makes the water rise or fall by setting vspeed.
class Water final : public Actor, public WaterSurface {
public:
    static constexpr std::string_view name = "test_water";
    double surface_y() const override { return y; }
};

class Broth final : public Actor, public Soup {
public:
    static constexpr std::string_view name = "test_soup";
    double surface_y() const override { return y; }
};

TEST(Crate, IsPushedUntilSomethingStopsItFlush) {
    // Right edges are inclusive: 319 touches an obstacle that starts at 320, and with no obstacle
    // 415 touches the tile in column 13, which starts at 416.
    const struct {
        const char* obstacle;
        int right_edge;
    } cases[] = {{nullptr, 415}, {"locked_block", 319}, {"crate", 319}};
    for (const auto& [obstacle, right_edge] : cases) {
        auto rows = Scene::hall();
        // Row 15 lies directly on the floor, y 480 to 511, so this tile is a low wall in the
        // crate's path.
        rows[15][13] = '#';
        Scene scene(rows);
        scene.place("big_crate", on_floor(160, 200));
        if (obstacle) scene.place(obstacle, on_floor(320));
        scene.emerge().run(400, {Key::right});
        EXPECT_EQ(scene.the<BigCrate>().bbox_right(), right_edge);
        EXPECT_EQ(scene.the<BigCrate>().bbox_bottom(), floor_y - 1);
        EXPECT_LT(scene.hero().x, scene.the<BigCrate>().x);
    }
}

TEST(Crate, IsPushedIntoAPitFromEitherSide) {
    for (const Key way : {Key::right, Key::left}) {
        auto rows = hall_with_pit(10, 3);
        // To push left, the hero has to start to the right of the crate at x 450. Column 18 begins
        // at x 576, so the character from column 2 is moved there.
        if (way == Key::left) std::swap(rows[16][2], rows[16][18]);
        Scene scene(rows);
        scene.place("big_crate", on_floor(way == Key::right ? 200 : 450, 64)).emerge().run(300, {way});
        // The pit is three tiles deep, 96 px, and the bottom edge is inclusive, hence 95.
        EXPECT_EQ(scene.the<BigCrate>().bbox_bottom(), floor_y + 95);
    }
}

TEST(Crate, TakesAlongWhatIsStackedOnItEvenOverAnEdge) {
    Scene scene(hall_with_pit(10, 6));
    scene.place("huge_crate", on_floor(160, 96)).place("crate", on_floor(192, 128)).emerge();
    // The huge crate rests at floor_y - 96, so a y beyond floor_y - 90 means it has begun to drop.
    // From then on no key is held, and the fall has to carry the small crate by itself.
    scene.run_until([&] { return scene.the<HugeCrate>().y > floor_y - 90; }, {Key::right});
    scene.run(90);
    EXPECT_EQ(scene.the<HugeCrate>().bbox_bottom(), floor_y + 95);
    EXPECT_NEAR(scene.the<SmallCrate>().x - scene.the<HugeCrate>().x, 32, 0.01);
    // They were placed 32 px apart, but the riding crate settles at 30.
    EXPECT_NEAR(scene.the<HugeCrate>().y - scene.the<SmallCrate>().y, 30, 0.01);
}

TEST(Crate, BearsTheHeroUnlessItIsNonStick) {
    for (const bool non_stick : {false, true}) {
        Scene scene(Scene::hall());
        // The crate stands at x 32. The hero first walks left until he is beside it, then jumps
        // left to land on top. With non_stick he must not count as being on a platform.
        scene.place("crate", on_floor(32), {{"non_stick", non_stick}}).emerge().run(30, {Key::left});
        scene.run(20, {Key::space, Key::left});
        scene.run(40);
        EXPECT_EQ(scene.hero().on_platform(), !non_stick);
    }
}

TEST(Crate, RidesATurningPlatformUntilACrateStop) {
    Scene scene(Scene::hall());
    // At this speed a quarter turn takes 180 frames, so the 90 frames below are an eighth of a
    // turn, clockwise from the top. The crate has then moved from x 624 to beyond 700 and still
    // sits 16 px right of its platform's x.
    scene.place("rotator", {624, 240},
                {{"object_to_rotate", "rotator_platform"}, set("chain_length", 7), set("rotate_speed", 50)});
    scene.place("crate", {624, 88}).place("crate_stop", {740, 230}).run(90);
    EXPECT_NEAR(scene.the<SmallCrate>().x - scene.the<RotatorPlatform>().x, 16, 2);
    EXPECT_GT(scene.the<SmallCrate>().x, 700);
    scene.run(200);
    EXPECT_EQ(scene.the<SmallCrate>().bbox_bottom(), floor_y - 1);
}

TEST(Crate, IsHeldBackByTerrainThatItsPlatformPassesThroughAndFallsOff) {
    auto rows = Scene::hall();
    // Rows 0 to 14 end at y 479, so the platform at y 480 slips underneath while the crate riding
    // on it runs into column 10.
    for (std::size_t row = 0; row < 15; ++row) rows[row][10] = '#'; // down to a tile above the floor
    Scene scene(rows);
    scene.place("lr_platform", {128, 480},
                {{"path_string", "R10|P99"}, set("move_speed", 0.2), set("delay", 1)});
    scene.place("crate", {160, 420}).start();
    const auto& crate = scene.the<SmallCrate>();
    scene.run(60);
    ASSERT_LT(crate.bbox_bottom(), floor_y - 16); // on the platform

    // Checked after each single frame, because the final position would not reveal a brief overlap
    // with the wall.
    for (int frame = 0; frame < 300; ++frame, scene.run(1)) ASSERT_FALSE(in_terrain(crate)) << frame;
    EXPECT_EQ(crate.bbox_right(), 319);
    EXPECT_EQ(crate.bbox_bottom(), floor_y - 1);
}

TEST(Crate, IsNotPickedUpThroughTheFloorItStandsOn) {
    auto rows = Scene::hall();
    // The shelf fills y 384 to 415 and the platform travels at 416, directly beneath it, so only
    // the shelf separates the platform from the crate.
    rows[12].replace(8, 12, 12, '#'); // a shelf, its top at y 384
    Scene scene(rows);
    scene.place("lr_platform", {128, 416}, {{"path_string", "R20|P99"}, set("move_speed", 0.1)});
    scene.place("big_crate", {320, 320}).run(30);
    const Vec2 resting = scene.the<BigCrate>().position();
    scene.run(200);
    // Proves that the platform really went past the crate at x 320; otherwise an unmoved crate
    // would say nothing.
    EXPECT_GT(scene.named("lr_platform")->x, 700);
    EXPECT_EQ(scene.the<BigCrate>().position(), resting);
}

TEST(Crate, SinksInQuicksandAndABigOneBreaksLeavingItsSpring) {
    Scene scene(hall_with_pit(10, 6));
    // Fills the pit exactly: columns 10 to 15 are x 320 to 511, and three tiles are 96 px.
    scene.place("quicksand_area", {320, floor_y}, {}, Vec2{192, 96});
    scene.place("big_crate", on_floor(320, 100), {flag("has_spring")})
        .place("huge_crate", on_floor(400, 100));
    ASSERT_TRUE(frames_until_count(scene, "crate_debris", 4));
    EXPECT_EQ(scene.count("big_crate"), 0);
    EXPECT_EQ(scene.count("spring"), 1);
    scene.run(300);
    EXPECT_EQ(scene.count("crate_debris"), 0);
    // The huge crate does not break but sinks 72 of its 96 px, leaving its top 24 px above the
    // surface.
    EXPECT_NEAR(scene.the<HugeCrate>().y, floor_y - 96 + 72, 4);
}

TEST(Crate, ABarrelSplashesOnceAndExplodesWhenRemoved) {
    Scene scene(Scene::hall());
    scene.place("hurt_area", on_floor(600), {}, Vec2{128, 32});
    scene.place("big_crate", on_floor(640, 200), {flag("boss14_barrel")}).run(90);
    // The barrel falls into the hurt_area and is still there at the end of the 90 frames, yet it
    // may splash only once.
    EXPECT_EQ(scene.stand_ins.audio.plays(snd_splash), 1);
    // The removal itself sets off the explosion, which exists before another frame is run.
    scene.the<BigCrate>().remove();
    EXPECT_EQ(scene.count("explosion"), 1);
}

TEST(Crate, AFloaterRisesWithTheWaterAndStaysUnderACeiling) {
    Scene scene(Scene::hall());
    scene.place("big_crate", on_floor(640, 64), {flag("floater")})
        .run(10); // with no water it is a plain crate
    auto& water = scene.world().create<Water>({0, floor_y}, 0);
    water.vspeed = -1;
    scene.run(200);
    // After 200 frames at 1 px each the surface is near y 312. The crate is 64 px tall and floats
    // half submerged, so its top is near 280.
    EXPECT_NEAR(scene.the<BigCrate>().y, water.y - 32, 1);

    auto rows = Scene::hall();
    // This tile hangs above the crate at y 320 to 351, so the crate's top can rise no higher than
    // 352, which is 11 * 32.
    rows[10][20] = '#';
    Scene roofed(rows);
    roofed.place("big_crate", on_floor(640, 64), {flag("floater")}).start();
    roofed.world().create<Water>({0, floor_y}, 0).vspeed = -1;
    roofed.run(200);
    roofed.the<Water>().vspeed = 2;
    roofed.run(200);
    EXPECT_NEAR(roofed.the<BigCrate>().y, 11 * 32, 2);
}

TEST(Crate, MayBeLeftOutOfPossumMode) {
    Scene scene(Scene::hall());
    scene.place("crate", on_floor(320), {flag("not_in_vellip_mode")}).place("crate", on_floor(400));
    // The mode is set before start. Only one of the two crates carries the flag, so the other must
    // remain.
    EXPECT_EQ(in_mode(scene, Mode::possum).start().count("crate"), 1);
}

TEST(HugeFakeCrate, FallsWithThreeSpringsButIsNotPushedAndHoldsNoButton) {
    Scene scene(Scene::hall());
    scene.place("huge_fake_crate", on_floor(160, 200), {flag("has_spring")});
    scene.place("button", on_floor(340)).place("button_block", on_floor(640));
    // The fake crate covers x 160 to 383, so arriving at 280 means the hero walks into its area
    // without being stopped.
    EXPECT_TRUE(walk_to(scene.emerge(), 280));
    scene.run(60);
    EXPECT_EQ(scene.the<HugeFakeCrate>().box(), (Box{160, 416, 383, 511}));
    EXPECT_EQ(scene.count("big_spring"), 3);
    EXPECT_EQ(scene.the<BigSpring>().x, 168);
    // The button at x 340 is under the crate as well; the block still being there shows that the
    // crate does not press it.
    EXPECT_EQ(scene.count("button_block"), 1);
}

TEST(FloatCrate, BobsUntilTheHeroStandsOnItAndKeepsToTheSoup) {
    Scene scene(Scene::hall());
    scene.place("float_crate", on_floor(128, 40)).place("float_crate", {640, 100}).run(28);
    const auto& raft = scene.the<FloatCrate>();
    EXPECT_NEAR(raft.y, floor_y - 36, 1);

    walk_to(scene.emerge(), 150);
    leap(scene);
    scene.run(30);
    ASSERT_TRUE(scene.hero().on_platform());
    const double held_y = raft.y;
    scene.world().create<Broth>({0, 300}, 0);
    // While water_moving is false the new surface at y 300 is ignored, and the hero's weight stops
    // the bobbing, so y must not change at all.
    EXPECT_FALSE(scene.run_until([&] { return raft.y != held_y; }, {}, 90));

    scene.the<FloatCrate>().water_moving = true;
    scene.run(1);
    // With the flag set, a single frame takes the raft to the soup, near y 288; the tolerance of 2
    // leaves room for its bobbing.
    EXPECT_NEAR(raft.y, 300 - 14 + 2, 2);
}

} // namespace
} // namespace sorvane
