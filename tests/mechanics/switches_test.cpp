/*
 * Lets the hero walk onto keys and buttons and checks how the blocks that belong to them react, in
 * what order and after how many frames. Numbers tie an opener to its blocks, so several tests add
 * a block or button of another number that must stay as it is. Frame counts run on from one
 * expectation to the next, because each wait starts where the last one ended.
 */
#include <gtest/gtest.h>

#include "art/mechanics/switches.h"
#include "baked/sounds.h"
#include "fixtures.h"
#include "mechanics/switches/opening_block.h"

namespace sorvane {
namespace {

TEST(Key, OpensTheBlocksOfItsNumberInAWave) {
    Scene scene(Scene::hall());
    scene.place("key", on_floor(160, 40), {set("key_number", 1)});
    for (const double x : {320, 352, 384}) scene.place("locked_block", on_floor(x), {set("lock_number", 1)});
    scene.place("locked_block", on_floor(416));

    ASSERT_TRUE(frames_until_count(scene.emerge(), "key", 0, {Key::right}));
    // Counted from the key's disappearance, the first block starts to turn after 24 frames and is
    // gone 18 later, at 42. The others follow 12 frames apart, at 54 and 66.
    EXPECT_EQ(frames_until_count(scene, "block_turn", 1), 24);
    EXPECT_EQ(frames_until_count(scene, "locked_block", 3), 18);
    EXPECT_EQ(frames_until_count(scene, "locked_block", 2), 12);
    EXPECT_EQ(frames_until_count(scene, "locked_block", 1), 12);
    scene.run(200, {Key::right});
    // The block at 416 has no matching number and still bars the way, so his last pixel column is
    // 415.
    EXPECT_EQ(scene.hero().bbox_right(), 415);
    EXPECT_EQ(scene.count("block_turn"), 0);
}

TEST(Key, ThatFitsNothingStaysAndSoundsOnce) {
    Scene scene(Scene::hall());
    walk_to(scene.place("key", on_floor(160, 40)).emerge(), 260);
    EXPECT_EQ(scene.count("key"), 1);
    EXPECT_EQ(scene.stand_ins.audio.plays(snd_unlock), 1);
}

TEST(Key, OfLevel40SendsTheCameraToItsLocks) {
    Scene scene(Scene::hall(), "Level40");
    scene.place("key", on_floor(160, 40)).place("locked_block", on_floor(640)).emerge();
    frames_until_count(scene, "key", 0, {Key::right});
    EXPECT_EQ(scene.count("camera_peek"), 1);
    EXPECT_EQ(scene.game().camera_boundary_number, 2);
}

TEST(LockedBlock, StaysInLevel30AsAHoleThatCanBeClosedAgain) {
    Scene scene(Scene::hall(), "Level30");
    scene.place("key", on_floor(128, 40)).place("locked_block", on_floor(192), {set("extra_delay", 1.05)});
    frames_until_count(scene.emerge(), "key", 0, {Key::right});
    // The reference stays usable after the opening because in this level the block remains in the
    // world.
    auto& block = scene.the<LockedBlock>();
    block.open_block(0); // a second opener is ignored
    // 87 is the usual 24 frames plus 1.05 seconds of 60 frames, which is 63; the turn takes 18
    // more. Had the second call with 0 counted, the wait would be shorter.
    EXPECT_EQ(scene.run_until([&] { return block.open; }), 87 + 18);
    EXPECT_TRUE(walk_to(scene, 280));

    block.close_block();
    EXPECT_EQ(scene.run_until([&] { return block.shows(spr_button_block); }), 13);
    scene.run(60, {Key::left});
    // The closed block covers 192 to 223, so he is stopped at 224.
    EXPECT_EQ(scene.hero().bbox_left(), 224);
}

TEST(Buttons, OpenTheirBlocksOnlyWhenAllAreHeldAtOnce) {
    for (const bool with_crate : {false, true}) {
        Scene scene(Scene::hall());
        scene.place("button", on_floor(160))
            .place("button", on_floor(320))
            .place("button_block", on_floor(640));
        // A button of another number and a timer button stay unpressed here, and must not keep the
        // set from being complete.
        scene.place("button", on_floor(800), {set("button_number", 2)}).place("timer_button", on_floor(900));
        if (with_crate) scene.place("crate", on_floor(320, 100));
        // The crate holds the second button down while he crosses the first. Without it he crosses
        // both, one after the other.
        walk_to(scene.emerge(), with_crate ? 240 : 400);
        scene.run(60);
        EXPECT_EQ(scene.count("button_block"), with_crate ? 0 : 1);
        EXPECT_EQ(scene.named("button")->shows(spr_button_down), with_crate);
    }
}

TEST(Buttons, AHiddenOneIsInertAndAnExplodingOneGoes) {
    Scene scene(Scene::hall());
    scene.place("button", on_floor(128, 64), {flag("hide"), set("button_number", 1)});
    scene.place("button_block", on_floor(640), {set("button_number", 1)});
    scene.place("button", on_floor(224), {flag("explode")});
    walk_to(scene.emerge(), 300);
    scene.run(60);
    EXPECT_EQ(scene.count("button_block"), 1);
    // The one left is the hidden button.
    EXPECT_EQ(scene.count("button"), 1);
}

TEST(BigButton, StartsTheFloodAndOpensNumberZeroOnce) {
    Scene scene(Scene::hall());
    scene.place("rising_water", {0, 700},
                {{"path_string", "U2"}, set("move_speed", 0.3), flag("touch_to_start")});
    scene.place("big_button", on_floor(160)).place("button_block", on_floor(640));
    scene.place("button_block", on_floor(672), {set("button_number", 1)});
    scene.emerge().run(60);
    // Touch to start is set, so the water must not have moved during these 60 frames.
    EXPECT_EQ(scene.named("rising_water")->y, 700);
    walk_to(scene, 280);
    walk_to(scene, 100);
    EXPECT_LT(scene.named("rising_water")->y, 700);
    EXPECT_EQ(scene.count("button_block"), 1);
    EXPECT_EQ(scene.stand_ins.audio.plays(snd_click), 1);
}

} // namespace
} // namespace sorvane
