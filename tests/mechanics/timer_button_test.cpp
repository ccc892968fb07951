/*
 * Presses a timer button with the hero's feet or a crate and follows what it sets off: doors,
 * timed blocks and rockets, and the button's own return. Most tests place their targets first and
 * then call press(), which adds the button, sets the mode, lets the hero out and stops on the
 * frame of the press. Later frame counts therefore start at the press, plus any run() in between.
 * Modes and rooms change the pace, so the tables carry expected frames for them.
 */
#include <gtest/gtest.h>

#include "art/mechanics/timer_blocks.h"
#include "baked/sounds.h"
#include "fixtures.h"
#include "mechanics/switches/danger_door.h"
#include "mechanics/switches/rocket.h"

namespace sorvane {
namespace {

// Walks him onto a timer button at x 128, and ends on the frame of the press.
void press(Scene& scene, Mode mode = Mode::normal) {
    in_mode(scene.place("timer_button", on_floor(128)), mode).emerge();
    // ASSERT_TRUE may be used here because press returns void. A failure leaves press, but not the
    // test that called it.
    ASSERT_TRUE(scene.run_until([&] { return scene.named("timer_button")->shows(spr_timer_button_down); },
                                {Key::right}));
}

TEST(TimerButton, PopsUpWhenItsSlowestTargetIsDone) {
    // The waits do not add up; the longest counts. The last two timed cases share a timer block,
    // so it needs at most 300 frames and the 360 must come from the upside door. A danger door
    // alone takes 18.
    const struct {
        std::vector<const char*> targets;
        // Empty means that the button stays down. It compares equal to the empty result of
        // run_until when the limit is reached.
        std::optional<int> frames;
    } cases[] = {
        {{"danger_door"}, 18},
        {{"upside_danger_door", "timer_block"}, 360},
        {{"danger_door", "timer_block", "balloon_hatch"}, 300},
        {{"rocket_hatch", "button_block"}, std::nullopt},
    };
    for (const auto& [targets, frames] : cases) {
        Scene scene(Scene::hall());
        for (const char* target : targets) scene.place(target, {640, 200});
        press(scene);
        EXPECT_EQ(scene.run_until([&] { return scene.named("timer_button")->shows(spr_timer_button); }),
                  frames);
        scene.run(60);
        EXPECT_EQ(scene.stand_ins.audio.plays(snd_click), 1) << "he is still standing on it";
    }
}

TEST(TimerButton, RumblesWhenPressed) {
    Scene scene(Scene::hall());
    // The crate drops onto the button from 96 above, so start() is enough and the hero need not
    // come out.
    scene.place("timer_button", on_floor(320))
        .place("crate", on_floor(320, 96))
        .start()
        .game()
        .keyboard_mode = false;
    ASSERT_TRUE(scene.run_until([&] { return scene.stand_ins.audio.plays(snd_click) > 0; }));
    // Comparing with default Motors lets any rumble pass, whatever its strength.
    EXPECT_NE(scene.stand_ins.haptics.motors[0], HapticsStandIn::Motors{});
}

TEST(TimerBlock, IsSolidForASpellThatOneBlockTicksAloud) {
    // Hard mode shortens the spell from 318 to 263 frames, but Level37 keeps the longer one. ticks
    // is the sum of both sounds: 13 means 7 ticks and 6 tocks. Two blocks are solid, and the sum
    // would double if both were heard.
    const struct {
        const char* room;
        Mode mode;
        int frames;
        int ticks;
    } cases[] = {
        {"Test", Mode::normal, 318, 14}, {"Test", Mode::hard, 263, 13}, {"Level37", Mode::hard, 318, 14}};
    for (const auto& [room, mode, frames, ticks] : cases) {
        Scene scene(Scene::hall(), room);
        press(scene.place("timer_block", {640, 200}).place("timer_block", {672, 200}), mode);
        EXPECT_EQ(scene.count("timer_block_solid"), 2);
        EXPECT_EQ(frames_until_count(scene, "timer_block_solid", 0), frames) << room;
        EXPECT_EQ(scene.stand_ins.audio.plays(snd_tick), 7);
        EXPECT_EQ(scene.stand_ins.audio.plays(snd_tock), ticks - 7);
    }
}

TEST(TimerBlock, IsSafeToLeanAndStandOn) {
    Scene scene(Scene::hall());
    press(scene.place("timer_block", on_floor(224)).place("timer_block", on_floor(256)));
    scene.run(60, {Key::right});
    EXPECT_EQ(scene.hero().bbox_right(), 223);
    leap(scene, {Key::space, Key::right});
    scene.run(40);
    // A block is 32 high, so its top row is floor_y - 32 and his lowest pixel rests one above it.
    EXPECT_EQ(scene.hero().bbox_bottom(), floor_y - 33);
    EXPECT_FALSE(scene.hero().dead);
}

TEST(TimerBlock, ReversedClosesOnTheHeroButWaitsForThePossum) {
    for (const Mode mode : {Mode::normal, Mode::possum}) {
        Scene scene(Scene::hall());
        // Reversed blocks are open after the press, which lets him walk in among them before they
        // close.
        for (const double x : {224, 256, 288, 320})
            scene.place("timer_block", on_floor(x), {flag("reverse")});
        press(scene, mode);
        ASSERT_TRUE(walk_to(scene, 240));
        ASSERT_EQ(dies(scene, {}, 400), mode == Mode::normal);
        if (mode == Mode::normal) continue;

        // The blocks that he stands in hold back in possum mode. Once the leap takes him out of
        // them they close, and he lands on top.
        EXPECT_LT(scene.count("timer_block_solid"), 4);
        leap(scene);
        scene.run(40);
        EXPECT_EQ(scene.count("timer_block_solid"), 4);
        EXPECT_EQ(scene.hero().bbox_bottom(), floor_y - 33);
    }
}

TEST(DangerDoor, JerksOpenAndGrindsShutAtTheModesPace) {
    // The door travels 128 from its resting y of 200: up to 72, or down to 328 for the upside
    // kind. Possum mode takes 366 frames to close, twice the normal 183.
    const struct {
        const char* kind;
        Mode mode;
        double open_y;
        int closing_frames;
    } cases[] = {
        {"danger_door", Mode::normal, 72, 183},
        {"danger_door", Mode::hard, 72, 167},
        {"danger_door", Mode::possum, 72, 366},
        {"upside_danger_door", Mode::normal, 328, 183},
    };
    for (const auto& [kind, mode, open_y, closing_frames] : cases) {
        Scene scene(Scene::hall());
        press(scene.place(kind, {640, 200}), mode);
        // After these 35 frames the door must stand fully open, and the closing is timed from
        // here.
        scene.run(35);
        EXPECT_EQ(scene.the<DangerDoor>().y, open_y);
        const auto landed = [&] { return scene.stand_ins.audio.plays(snd_small_soft_thud) == 1; };
        EXPECT_EQ(scene.run_until(landed), closing_frames + 1) << kind;
        EXPECT_EQ(scene.the<DangerDoor>().y, 200);
    }
}

TEST(DangerDoor, BarsTheWayShutAndCrushesWhoeverLingersUnderIt) {
    Scene shut(Scene::hall());
    shut.place("danger_door", on_floor(256, 128)).emerge();
    EXPECT_FALSE(dies(shut, {Key::right}));
    EXPECT_EQ(shut.hero().bbox_right(), 255);

    Scene opened(Scene::hall());
    press(opened.place("danger_door", on_floor(256, 128)));
    // He stops below the open door and stays, so its closing kills him. In the scene above,
    // pushing against the shut door did him no harm.
    EXPECT_TRUE(walk_to(opened, 284));
    EXPECT_TRUE(dies(opened));
}

TEST(Rocket, CarriesTheHeroToItsStopAndExplodes) {
    Scene scene(Scene::hall());
    press(scene.place("rocket_hatch", on_floor(128, 64)).place("rocket_stop", on_floor(640, 48)));
    scene.run(20);
    leap(scene);
    ASSERT_TRUE(frames_until_count(scene, "rocket_stop", 0));
    EXPECT_GT(scene.hero().x, 540);
    // He runs and jumps off to the left first. The explosion then comes on frame 30 + 5 + 1 = 36
    // after the stop is gone.
    scene.run(30, {Key::left});
    scene.run(5, {Key::left, Key::space});
    EXPECT_EQ(frames_until_count(scene, "explosion", 1), 1);
    EXPECT_EQ(scene.count("rocket") + scene.count("rocket_fin"), 0);
}

TEST(Rocket, IsFasterInHardModeAndGoesOnceFarOutsideTheRoom) {
    Scene scene(Scene::hall());
    press(scene.place("rocket_hatch", {1200, 100}), Mode::hard);
    EXPECT_DOUBLE_EQ(scene.the<Rocket>().hspeed, units(10));
    // No rocket_stop is placed here, so the fin has to go by flying out of the room.
    EXPECT_TRUE(frames_until_count(scene, "rocket_fin", 0));
}

} // namespace
} // namespace sorvane
