/*
 * Checks what balloons, hearts and bubbles do when touched, released or stopped by a ceiling, and
 * what sets them free. Most tests wait with run_until(), whose result is the number of frames it
 * took, so the timing is checked along with the event. A placed balloon hides and grows back,
 * while one shot from a hatch is removed for good.
 */
#include <gtest/gtest.h>

#include "art/movers/balloons.h"
#include "baked/sounds.h"
#include "movers/floaters/balloon_hatch.h"
#include "movers/floaters/balloons.h"
#include "routes.h"

namespace sorvane {
namespace {

TEST(Balloon, BouncesHimOncePopsAndGrowsBack) {
    Scene scene(Scene::hall());
    scene.place("balloon", {256, 464}).emerge();
    // The reference holds through the whole test, because popping only hides this balloon and does
    // not replace it.
    const Balloon& balloon = scene.the<Balloon>();
    ASSERT_TRUE(scene.run_until([&] { return balloon.flash_white; }, {Key::right}));
    EXPECT_EQ(scene.hero().vspeed, -units(56));
    EXPECT_TRUE(scene.hero().springing);

    EXPECT_EQ(scene.run_until([&] { return balloon.shows(spr_balloon_hidden); }), 6);
    EXPECT_EQ(scene.run_until([&] { return balloon.shows(spr_balloon_appear); }), 126);
    EXPECT_EQ(scene.stand_ins.audio.plays(snd_balloon_pop), 1); // though he fell back through it
    EXPECT_TRUE(scene.run_until([&] { return balloon.ready(); }, {}, 30));
    // No key is held, so he comes down on the regrown balloon by himself and bounces a second
    // time.
    EXPECT_TRUE(scene.run_until([&] { return balloon.flash_white; }, {}, 60));
}

TEST(BalloonHatch, ShootsOneBalloonAtATimeWhichPopsOnAnyWallButAHatch) {
    Scene scene(Scene::hall(), "SeaTest");
    scene.place("balloon_hatch", {640, 480}).place("locked_block", {656, 256}).start();
    scene.the<BalloonHatch>().shoot_balloon();
    scene.run(29);
    // The first balloon is still in the air after 29 frames, so this second call releases nothing.
    scene.the<BalloonHatch>().shoot_balloon();
    ASSERT_EQ(scene.count<HatchBalloon>(), 1);

    const HatchBalloon& balloon = scene.the<HatchBalloon>();
    EXPECT_TRUE(balloon.shows(spr_boss8_heart_normal));
    ASSERT_TRUE(scene.run_until([&] { return balloon.flash_white; }));
    // The locked block's underside is at 256 + 32 = 288. The balloon came out of the hatch without
    // popping and flashes only here.
    EXPECT_NEAR(balloon.bbox_top(), 288, 2);
    EXPECT_EQ(scene.run_until([&] { return scene.count<HatchBalloon>() == 0; }), 6);
}

TEST(BalloonHatch, AnswersTheTimerButtonOfItsNumber) {
    Scene scene(Scene::hall());
    scene.place("balloon_hatch", {640, 480}, {{"button_number", 2.0}}).place("balloon_hatch", {768, 480});
    scene.place("timer_button", {192, 480}, {{"button_number", 2.0}}).emerge();
    scene.run(15, {Key::right});
    scene.run(30, {Key::right, Key::space});
    scene.run(40);
    ASSERT_EQ(scene.count<HatchBalloon>(), 1);
    // This is the hatch numbered 2, like the button. The other one would have released its balloon
    // at 768 + 14.
    EXPECT_EQ(scene.the<HatchBalloon>().x, 640 + 14);
}

TEST(Hearts, PopWhenHeTakesKeyOneInLevel30) {
    for (const auto& [room, key_number, hearts_left] :
         {std::tuple{"Level30", 1.0, 0}, {"Level30", 0.0, 2}, {"Level29", 1.0, 2}}) {
        Scene scene(Scene::hall(), room);
        scene.place("boss8_heart", {640, 200}).place("boss8_heart", {740, 200});
        scene.place("key", {160, 480}, {{"key_number", key_number}}).emerge().run(60, {Key::right});
        // The sound shows that the key was taken in every case, so hearts that are left were
        // spared by the room or the key's number and not by a missed key.
        EXPECT_EQ(scene.stand_ins.audio.plays(snd_unlock), 1);
        EXPECT_EQ(scene.count<Boss8Heart>(), hearts_left) << room;
    }
}

TEST(Generators, WhatTheyReleasePopsAtACeilingOrIsRemovedFarAboveTheRoom) {
    const std::pair<const char*, const char*> vents[] = {{"balloon_generator", "boss8_heart"},
                                                         {"big_bubble_generator", "big_bubble"}};
    for (const auto& [vent, released] : vents) {
        for (const bool roofed : {true, false}) {
            auto rows = Scene::hall();
            rows[0].assign(40, roofed ? '#' : '.');
            Scene scene(rows);
            // The frequency is long enough that no second one appears before the first is gone;
            // otherwise the count would not come back to 0.
            scene.place(vent, {640, 448}, {{"frequency", 60.0}, {"delay", 1.0}}).start();
            const auto count = [&, kind = released] { return scene.count(kind); };
            // One second of delay makes 60 frames, and the start adds 6.
            EXPECT_EQ(scene.run_until([&] { return count() == 1; }), 66) << vent;

            const auto life = scene.run_until([&] { return count() == 0; });
            ASSERT_TRUE(life) << vent;
            // With a roof it pops at the ceiling. Without one it drifts on above the room and
            // lasts more than twice as long before it is removed.
            EXPECT_NEAR(*life, roofed ? 403 : 1037, 4) << vent;
        }
    }
}

TEST(BigBubble, FloatsHimUpUntilHisBubbleMeetsTheCeiling) {
    auto rows = Scene::hall();
    rows[0].assign(40, '#');
    Scene scene(rows);
    scene.place("big_bubble", {256, 448}).emerge();
    ASSERT_TRUE(scene.run_until([&] { return scene.hero().in_bubble; }, {Key::right}));
    // The bubble actor goes as he enters it; from then on only the hero's own flag says that he
    // floats.
    EXPECT_EQ(scene.count<BigBubble>(), 0);

    ASSERT_TRUE(scene.run_until([&] { return !scene.hero().in_bubble; }));
    // The ceiling row fills the top 32 pixels, so he is let go just beneath it.
    EXPECT_LT(scene.hero().y, 70);
}

} // namespace
} // namespace sorvane
