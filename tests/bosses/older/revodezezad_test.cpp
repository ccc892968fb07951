/*
 * Plays the ends of two levels, the hat that is brought to its owner, and the ride on a mount. The
 * hero runs right into whatever starts the exit; from then on play_out taps through the talk until
 * the room changes. The possum's runs have no talk, which the tests read from play_out's result.
 */
#include <gtest/gtest.h>

#include "baked/sounds.h"
#include "bosses/older/revodezezad/exit_ride.h"
#include "bosses/older/revodezezad/hat_goal.h"
#include "bosses/older/revodezezad/mount.h"
#include "support/scene.h"

namespace sorvane {
namespace {

constexpr double floor_y = Scene::floor_y;

// Taps through whatever is said. Tells whether anything was.
bool play_out(Scene& scene) {
    bool talked = false;
    // Ends when the room is no longer "Test", the name a Scene has here by default; the limit of
    // 2000 taps keeps a stuck exit from hanging the test.
    for (int taps = 0; taps < 2000 && scene.world().room_name() == "Test"; ++taps) {
        // Looked at before the tap, since the tap may be the one that closes the box.
        talked = talked || scene.game().dialog_box_open;
        scene.tap(Key::space);
    }
    return talked;
}

TEST(ExitRide, SmashesTheWallOnceAndLeavesForTheMeadowOrThePossumsNextLevel) {
    for (const bool possum : {false, true}) {
        Scene scene(Scene::hall());
        scene.game().possum_mode = possum;
        scene.place("exit_revodezezad", {300, floor_y - 110});
        scene.place("brick_wall", {512, floor_y - 32}).place("brick_wall_mask", {512, floor_y - 32});
        ASSERT_TRUE(scene.emerge().run_until([&] { return scene.hero().exiting; }, {Key::right}));
        // Set by hand once the exit has begun, so that the check below shows that leaving clears
        // it.
        scene.game().checkpoint_passed = true;

        EXPECT_EQ(play_out(scene), !possum);
        EXPECT_EQ(scene.world().room_name(), possum ? "Level11" : "CutsceneMeadow");
        // The wall and its mask are two actors, yet one explosion is heard.
        EXPECT_EQ(scene.stand_ins.audio.plays(snd_explode), 1);
        EXPECT_FALSE(scene.game().checkpoint_passed);
    }
}

TEST(HatGoal, TheHatFindsItsOwnerAndTheLevelEndsWhenHeHasLeft) {
    Scene scene(Scene::hall());
    scene.game().possum_mode = true;
    scene.place("revodezezad_hat", {300, floor_y - 13}).place("revodezezad_done", {600, floor_y});
    ASSERT_TRUE(scene.emerge().run_until([&] { return scene.hero().exiting; }, {Key::right}));
    scene.run(71);
    // After 71 frames the hat is within a pixel of its owner's x, and one frame later both hat
    // actors are gone.
    EXPECT_NEAR(scene.the<RevodezezadHat>().x, 600, 1);
    scene.run(1);
    EXPECT_EQ(scene.count<RevodezezadHat>() + scene.count<RevodezezadHatX>(), 0);

    ASSERT_TRUE(scene.run_until([&] { return scene.stand_ins.audio.plays(snd_screech) > 0; }));
    // The screech must wait until the owner is wholly past the left edge of the view.
    EXPECT_LT(scene.the<RevodezezadDone>().bbox_right(), scene.game().camerax);
    EXPECT_FALSE(play_out(scene));
    EXPECT_NE(scene.world().room_name(), "Test");
}

TEST(HatGoal, TheOwnerBarsTheWayAndAHatWithoutOneIsOnlyAHat) {
    Scene barred(Scene::hall());
    barred.place("revodezezad_done", {300, floor_y}).emerge().run(200, {Key::right});
    // Boxes include their last pixel, so two that touch differ by one.
    EXPECT_EQ(barred.hero().bbox_right() + 1, barred.the<RevodezezadDone>().bbox_left());

    Scene ownerless(Scene::hall());
    ownerless.place("revodezezad_hat", {300, floor_y - 13}).emerge().run(200, {Key::right});
    EXPECT_FALSE(ownerless.hero().exiting);
}

TEST(RevodezezadMount, IsRiddenAndTakesTheDeadlyContacts) {
    Scene scene(Scene::hall());
    // The spikes cover x 600 to 1200, too wide to leap over while the right key is held.
    scene.place("revodezezad", {300, floor_y}).place("spikes_up", {600, floor_y - 32}, {}, Vec2{600, 32});
    ASSERT_TRUE(scene.emerge().run_until([&] { return scene.hero().riding; }, {Key::right}));
    EXPECT_EQ(scene.count("in_arrow"), 0);
    ASSERT_TRUE(scene.run_until([&] { return scene.hero().dead; }, {Key::right}));
    // The search gives null when no such actor is left: the mount is lost along with the hero.
    EXPECT_EQ(scene.world().first<Revodezezad>(), nullptr);
}

} // namespace
} // namespace sorvane
