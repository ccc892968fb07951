/*
 * Checks platforms that carry the hero: one-way platforms, a two-sided elevator and rotators that
 * swing objects round a centre. The tests steer him onto a platform, let frames pass and then
 * compare positions, which are exact or nearly so because the movement is regular.
 */
#include <gtest/gtest.h>

#include "baked/sounds.h"
#include "fixtures.h"
#include "mechanics/platforms/elevator.h"
#include "mechanics/platforms/platform1.h"
#include "mechanics/platforms/rotator.h"

namespace sorvane {
namespace {

// The speed is fixed at 50 because the frame counts in the tests depend on it: 180 frames for a
// quarter turn in normal mode.
Scene& place_rotator(Scene& scene, Vec2 at, const char* kind, int chain_length,
                     bool alternate_spikes = false) {
    return scene.place("rotator", at,
                       {{"object_to_rotate", kind},
                        set("chain_length", chain_length),
                        set("rotate_speed", 50),
                        {"alternate_spikes", alternate_spikes}});
}

TEST(Platform1, IsJumpedThroughAndASidedOneIsPreferred) {
    Scene scene(Scene::hall());
    // All three lie in the same place, so any of them could bear him. The expected one is neither
    // the first nor the last placed, so order alone does not explain the choice.
    for (const char* kind : {"platform1", "platform1_right", "platform1_left"})
        scene.place(kind, on_floor(32, 40), {}, Vec2{128, 16});
    scene.emerge().run(30);
    leap(scene);
    scene.run(30);
    EXPECT_EQ(scene.world().get(scene.hero().rider.current_platform), scene.named("platform1_right"));
}

TEST(Elevator, SinksOnHisSideRisesOnTheOtherAndStaysAsHeLeftIt) {
    Scene scene(hall_with_pit(6, 8));
    scene.place("elevator", {232, floor_y - 106}).emerge();
    // Relative to the floor with y growing downward: 70 is below floor level and -70 above it.
    const auto heights = [&] {
        std::vector<double> found;
        for (const auto& platform : scene.world().all<ElevatorPlatform>())
            found.push_back(platform.y - floor_y);
        return found;
    };
    walk_to(scene, 230);
    scene.run(20);
    EXPECT_TRUE(scene.stand_ins.audio.looping(snd_reel));
    scene.run(120);
    EXPECT_EQ(heights(), (std::vector<double>{70, -70}));
    EXPECT_TRUE(scene.hero().on_platform());
    EXPECT_FALSE(scene.stand_ins.audio.looping(snd_reel));

    // He steps off towards the middle of the pit, x 192 to 447, and the platforms must keep their
    // heights without his weight.
    walk_to(scene, 320);
    scene.run(120);
    EXPECT_EQ(heights(), (std::vector<double>{70, -70}));
}

TEST(Rotator, BuildsARigidCrossThatTurnsClockwiseAndFasterInHardMode) {
    for (const Mode mode : {Mode::normal, Mode::hard}) {
        Scene scene(Scene::hall());
        in_mode(place_rotator(scene, {624, 240}, "rotator_platform", 5, true), mode).start();
        // Chain length 5 gives four arms of two links, 32 and 64 px from the centre, with the ends
        // at 96 px. Alternating spikes turn two of the four ends into spiked balls.
        EXPECT_EQ(scene.count("rotator_chain"), 8);
        EXPECT_EQ(scene.count("rotator_platform"), 2);
        ASSERT_EQ(scene.count("spiked_ball"), 2);

        scene.run(mode == Mode::hard ? 120 : 180); // a quarter turn
        // The centre is (640, 256), 16 px right of and below the placement. A platform that began
        // at the top is now at the right, and a ball has come up from the left.
        EXPECT_LT(length_of(scene.the<RotatorPlatform>().centre() - Vec2{640 + 96, 256}), 0.001);
        EXPECT_LT(length_of(scene.the<RotatorChain>().centre() - Vec2{640 + 32, 256}), 0.001);
        EXPECT_LT(length_of(scene.named("spiked_ball")->centre() - Vec2{640, 256 - 96}), 0.001);
    }
}

TEST(Rotator, CarriesTheHeroRightRoundWithoutSlipping) {
    Scene scene(Scene::hall());
    place_rotator(scene, {304, floor_y - 140}, "rotator_platform", 5);
    walk_to(scene.emerge(), 316);
    const auto aboard = [&] { return scene.hero().on_platform(); };
    // The platforms pass overhead only now and then, so he keeps jumping from beneath the centre
    // until one catches him.
    for (int tries = 0; tries < 20 && !aboard(); ++tries) {
        leap(scene);
        scene.run_until(aboard, {}, 25);
    }
    ASSERT_TRUE(aboard());
    const Vec2 start = scene.hero().position();
    // A whole turn takes four times 180 frames. He has to stay aboard all the way and end within a
    // hundredth of a pixel of his start, so even a tiny slip per frame would show.
    EXPECT_FALSE(scene.run_until([&] { return !aboard(); }, {}, 719));
    EXPECT_LT(length_of(scene.hero().position() - start), 0.01);
}

TEST(Rotator, BuildsNothingByDefaultAndRefusesAKindThatCannotCircle) {
    Scene bare(Scene::hall());
    // A chain length alone builds nothing as long as no object to rotate is named.
    EXPECT_EQ(bare.place("rotator", {624, 240}, {set("chain_length", 4)}).start().count("rotator_chain"), 0);

    Scene wrong(Scene::hall());
    EXPECT_THROW(place_rotator(wrong, {624, 240}, "key", 4).start(), std::runtime_error);
}

} // namespace
} // namespace sorvane
