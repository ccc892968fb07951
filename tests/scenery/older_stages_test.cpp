/*
 * Places single things in a hall on the older stages and checks how the stage changes their
 * sprite, their motion or the weather. Each scene is placed first, then started, then run for a
 * counted number of frames.
 */
#include <gmock/gmock.h>

#include "scenery/older/snowfall.h"
#include "support/scene.h"

namespace sorvane {
namespace {

TEST(OlderStages, SomeKindsLookDifferentInThem) {
    const struct {
        const char* room;
        const char* placed;
        const char* seen;
        std::string_view sprite;
    } cases[] = {
        {"MeadowTest", "saw", "saw", "spr_saw_dark"},
        {"MeadowTest", "spiked_ball", "spiked_ball", "spr_spiked_ball"},
        {"SwampTest", "saw", "saw", "spr_saw"},
        {"SwampTest", "upside_danger_door", "upside_danger_door", "spr_upside_danger_door_swamp"},
        {"SnowTest", "upside_danger_door", "upside_danger_door", "spr_upside_danger_door"},
        {"TempleTest", "flies", "fly", "spr_fly_white"},
    };
    for (const auto& [room, placed, seen, sprite] : cases) {
        Scene scene(Scene::hall(), room);
        scene.place(placed, {640, 256}).start().run(1);
        EXPECT_EQ(scene.named(seen)->sprite_index->name, sprite) << room;
    }
}

TEST(OlderStages, InSpaceCratesSinkSlowlyAndChocolateFliesHigh) {
    Scene scene(Scene::hall(), "SpaceTest");
    scene.place("crate", {640, 64}).start().run(30);
    EXPECT_DOUBLE_EQ(scene.named("crate")->vspeed, units(24));

    Scene snack(Scene::hall(), "SpaceTest");
    snack.place("cheeky_chocolate", {144, Scene::floor_y - 32}).start();
    const Actor& block = *snack.named("chocolate_block");
    const double rest = block.y;
    snack.emerge();
    // Up is towards smaller y, so the block rises 192 pixels. The exact comparison requires it to
    // stop on that very height, and the fall back to rest then takes 216 frames.
    ASSERT_TRUE(snack.run_until([&] { return block.y == rest - 192; }));
    EXPECT_EQ(snack.run_until([&] { return block.y == rest; }), 12 + 204);
}

TEST(OlderStages, SnowFallsOnlyOnASnowStageAndTakesUpTheWind) {
    Scene jungle(Scene::hall());
    // Far longer than the 59 frames in which the snow stage below has already made further flakes.
    jungle.start().run(200);
    EXPECT_EQ(jungle.count("snow_flake"), 0);

    Scene scene(Scene::hall(), "SnowTest");
    scene.place("snow_flake", {640, 64}).start();
    const Actor& flake = *scene.named("snow_flake");
    scene.run(59);
    EXPECT_GT(scene.count("snow_flake"), 1);
    EXPECT_EQ(flake.hspeed, 0);
    // The wind changes between frames 59 and 60, and a single step must take the flake from 0 to
    // somewhere between -4.001 and -3.199.
    scene.the<Snowfall>().snow_speed = -10;
    scene.run(1);
    EXPECT_NEAR(flake.hspeed, -3.6, 0.401);
}

} // namespace
} // namespace sorvane
