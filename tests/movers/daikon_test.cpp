/*
 * Sends the rolling daikons along long halls and checks the chase, the fall at a marker and the
 * drowning. Each test lays out a track, places the daikon with a route and runs frames until a
 * state is reached. Routes give seconds per tile, so 0.3 means 18 frames for 32 pixels before any
 * hard mode factor.
 */
#include <gtest/gtest.h>

#include "art/movers/daikon.h"
#include "baked/sounds.h"
#include "core/camera/camera.h"
#include "routes.h"

namespace sorvane {
namespace {

constexpr double daikon_top = Scene::floor_y - 360;
constexpr double mask_top = Scene::floor_y - 416;
const std::vector<Override> chase_start{waiting, {"delay", 1.0}};

// A long hall in which he starts in this column.
std::vector<std::string> track(std::size_t start_column) {
    // Swapping keeps the row's length and its single start mark; column 2 leaves the hall as it
    // was.
    auto rows = long_hall(130);
    std::swap(rows.back()[2], rows.back()[start_column]);
    return rows;
}

TEST(Daikon, BurstsOutAndCatchesHimOnlyIfHeStopsRunning) {
    for (const bool runs : {true, false}) {
        Scene scene(track(13));
        scene.place("daikon_mask_right", {32, mask_top}).place("daikon_mask_left", {3808, mask_top});
        scene.place("daikon_right", {80, daikon_top}, route("R100", 0.3, chase_start));
        scene.place("movement_trigger", {480, 480}, {{"object_target", "daikon_right"}});
        scene.game().hard_mode = true;
        // The mask is solid until it bursts: he runs left from column 13 and stops at its right
        // edge, 32 + 352 = 384.
        scene.emerge().run(60, {Key::left});
        ASSERT_EQ(scene.hero().bbox_left(), 32 + 352);

        scene.run_until([&] { return scene.hero().bbox_right() >= 480; }, {Key::right});
        const Keys keys = runs ? Keys{Key::right} : Keys{};
        // The delay of one second is 60 frames, and the mover's own start adds 6.
        EXPECT_EQ(scene.run_until([&] { return scene.count("daikon_mask_right") == 0; }, keys), 66);
        EXPECT_EQ(scene.count("daikon_debris"), 120);
        EXPECT_TRUE(scene.stand_ins.audio.looping(snd_daikon));

        // Hard mode shortens the daikon's time by 0.8, so 100 tiles take 100 * 18 * 0.8 = 1440
        // frames and fit into the 1500. A runner must still be alive at the end of them, and one
        // who stands still must not.
        EXPECT_NE(scene.run_until([&] { return scene.hero().dead; }, keys, 1500).has_value(), runs);
        if (!runs) continue;
        EXPECT_EQ(scene.named("daikon_right")->x, 80 + 100 * 32);
        EXPECT_EQ(scene.count("daikon_mask_left"), 1);
        EXPECT_EQ(scene.count("daikon_debris"), 0);
    }
}

TEST(Daikon, TheLeftOneFallsAtItsMarkerWhileTheCameraWatches) {
    Scene scene(track(2));
    scene.place("daikon_left", {960, daikon_top}, route("L10", 0.3)).place("daikon_fall", {704, 480});
    scene.start().the<Camera>().select_set(2);
    const Actor& picture = *scene.named("daikon_image");

    ASSERT_TRUE(scene.run_until([&] { return picture.shows(spr_daikon_fall); }));
    EXPECT_FALSE(scene.stand_ins.audio.looping(snd_daikon2));
    EXPECT_EQ(scene.game().camera_boundary_number, 1);
    scene.run(48);
    EXPECT_EQ(scene.count<CameraPeek>(), 1);
    // The picture already shows the fall and the camera already looks, but the daikon has hardly
    // sunk yet.
    EXPECT_LT(scene.named("daikon_left")->y, daikon_top + 1);

    EXPECT_TRUE(scene.run_until([&] { return scene.count("daikon_left") == 0; }, {}, 90));
    // The picture is an actor of its own and outlives the daikon. It ends where the route does, at
    // 960 - 10 * 32.
    EXPECT_EQ(picture.x, 640);
}

TEST(Daikon, DrownsOnlyInTheFloodedLevelAndOnlyIfThereIsWater) {
    const struct {
        const char* room;
        bool flooded;
        bool drowns;
    } cases[] = {{"Level27", true, true}, {"Level27", false, false}, {"Test", true, false}};

    for (const auto& [room, flooded, drowns] : cases) {
        Scene scene(track(2), room);
        scene.place("daikon_left", {1920, daikon_top}, route("L20", 0.3));
        if (flooded) scene.place("rising_water", {1280, 480}, route("U8", 0.3));
        scene.start().run(300);
        // At 18 frames a tile a free daikon covers about 16 tiles in 300 frames and is near 1400,
        // while a drowning one is held up before 1700.
        EXPECT_EQ(scene.named("daikon_left")->x > 1700, drowns) << room;
        EXPECT_EQ(scene.stand_ins.audio.looping(snd_daikon2), !drowns) << room;
        scene.run(300);
        EXPECT_EQ(scene.count("daikon_left"), drowns ? 0 : 1) << room;
    }
}

} // namespace
} // namespace sorvane
