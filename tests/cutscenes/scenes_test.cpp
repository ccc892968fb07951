/*
 * Checks that cutscenes lead to the right room whether watched or skipped, that a skip takes two
 * presses with the prompt between them, and that the bus and port scenes move their actors as
 * planned. Keys, pads and touches are fed in through the Theatre. The director's prompt and the
 * count of snd_pop show how far a skip has got: the first press brings the prompt, the second
 * plays the pop and starts the way out.
 */
#include "art/cutscenes/sign.h"
#include "cutscenes/actors/bus.h"
#include "cutscenes/actors/cutscene_baby.h"
#include "cutscenes/director/cutscene_logic.h"
#include "cutscenes/theatre.h"
#include "enemies/marks.h"

namespace sorvane {
namespace {

using testing::ElementsAre;

constexpr std::pair<std::string_view, std::string_view> sequence[] = {
    {"CutsceneSorvaneIntro", "CutsceneJungle"},
    {"CutsceneJungle", "Level1"},
    {"CutsceneDesert", "Level11"},
    {"CutsceneSewer", "Level21"},
    {"CutscenePort", "Level31"},
    {"CutsceneSea", "Level41"},
};

TEST(Scenes, EachLeadsOnWhetherWatchedOrSkipped) {
    for (const auto& [room, next] : sequence) {
        for (const double width : {960, 1200}) {
            SCOPED_TRACE(std::string(room) + " at " + std::to_string(width));
            Theatre watched(room, width);
            // run_out gives an empty optional if the room does not change in time, and that
            // compares as less than any number, so a scene that hangs fails here too.
            EXPECT_GT(watched.run_out(), 500);
            EXPECT_EQ(watched.room(), next);

            Theatre skipped(room, width);
            skipped.run_to(23);
            skipped.tap(Key::enter);
            skipped.run_to(29);
            skipped.tap(Key::enter);
            // The second tap takes the room from frame 29 to 31 and the room gives way at 84,
            // which leaves 53.
            EXPECT_EQ(skipped.run_out(), 84 - 31);
            EXPECT_EQ(skipped.room(), next);
        }
    }
}

TEST(Scenes, OnlyAPressAfterThePromptSkips) {
    Theatre scene("CutsceneDesert", 960, [](GameState& game) { game.keyboard_mode = true; });
    const auto& director = scene.the<CutsceneLogic>();
    scene.run_to(20);
    scene.tap(Key::enter);
    scene.run_to(60);
    EXPECT_EQ(director.skip_prompt(), "");

    scene.tap(Key::enter);
    // This tap follows at once, too soon to count as the answer to the prompt: by frame 300 the
    // prompt is still up and nothing has popped.
    scene.tap(Key::enter);
    scene.run_to(300);
    EXPECT_EQ(director.skip_prompt(), "$ SKIP");
    EXPECT_EQ(scene.plays(snd_pop), 0);

    scene.tap(Key::enter);
    EXPECT_EQ(director.skip_prompt(), "");
    EXPECT_EQ(scene.plays(snd_pop), 1);
    EXPECT_EQ(scene.run_out(), 53);
}

TEST(Scenes, EachMachineHasItsOwnButtonAndPrompt) {
    const auto pad = [](PadButton button) { return InputFrame{.pads{PadState{true, {button}}}}; };
    const struct {
        ConsoleMode console;
        bool mobile;
        InputFrame press;
        std::string_view prompt;
    } machines[] = {
        {ConsoleMode::windows, false, pad(PadButton::face1), "{ SKIP"},
        {ConsoleMode::playstation, false, pad(PadButton::face1), "` SKIP"},
        {ConsoleMode::switch_console, false, pad(PadButton::face2), "( SKIP"},
        {ConsoleMode::other, true, InputFrame{.touches{TouchState{true}}}, "TAP TO SKIP"},
        {ConsoleMode::other, false, pad(PadButton::face1), ""},
    };
    for (const auto& machine : machines) {
        SCOPED_TRACE(machine.prompt);
        Theatre scene("CutscenePort");
        // Set after the room has been entered, so the prompt has to follow the machine in use when
        // it is shown.
        scene.game().console_mode = machine.console;
        scene.game().mobile = machine.mobile;
        scene.run(30);
        scene.run(1, machine.press);
        scene.run(6);
        EXPECT_EQ(scene.the<CutsceneLogic>().skip_prompt(), machine.prompt);
        scene.run(1, machine.press);
        // The last machine shows an empty prompt, but its second press must work all the same.
        EXPECT_EQ(scene.plays(snd_pop), 1);
    }
}

TEST(Scenes, TheBusTakesEveryChildWhileHeSleeps) {
    Theatre scene("CutsceneSorvaneIntro");
    ASSERT_TRUE(scene.wait_for([&] { return scene.plays(snd_bus_brake) > 0; }));
    scene.run(32);
    EXPECT_NEAR(scene.the<Bus>().hspeed, 0, tolerance);
    EXPECT_EQ(scene.count<CutsceneBaby>(), 7);
    EXPECT_EQ(scene.plays(snd_bounce), 0);

    ASSERT_TRUE(scene.wait_for([&] { return scene.the<Bus>().hspeed > 0; }));
    EXPECT_EQ(scene.count<CutsceneBaby>(), 0);
    EXPECT_GT(scene.plays(snd_snore), 0);

    // run_to counts from the room's start, so the waits before it must be over by frame 1140.
    scene.run_to(1140);
    EXPECT_EQ(scene.plays(snd_bus_horn), 1);
    EXPECT_EQ(scene.count<SnoozeZ>(), 0);
    EXPECT_EQ(scene.count<Exclamation>(), 1);

    const Actor* tovrik = scene.named("cutscene_tovrik");
    ASSERT_TRUE(scene.wait_for([&] { return tovrik->x > 900; }));
    EXPECT_EQ(tovrik->bbox_bottom(), 543);
    EXPECT_TRUE(scene.named("sign")->shows(spr_sign_spin));
    EXPECT_EQ(scene.count<Bus>() + scene.count("bus_passenger"), 0);
}

TEST(Scenes, TenChildrenHopAcrossInTheirColours) {
    const auto colours_crossing = [](bool possum_mode) {
        Theatre scene("CutscenePort", 1200, [&](GameState& game) { game.possum_mode = possum_mode; });
        scene.run_to(520);
        std::vector<int> colours;
        for (const CutsceneBaby& child : scene.world().all<CutsceneBaby>()) {
            if (child.x > 1272) colours.push_back(child.colour);
        }
        return colours;
    };
    EXPECT_THAT(colours_crossing(false), ElementsAre(2, 3, 4, 5, 1, 2, 3, 4, 5, 1));
    // Ten children of colour 6; in braces the same two numbers would mean one child of colour 10
    // and one of 6.
    EXPECT_EQ(colours_crossing(true), std::vector<int>(10, 6));
}

} // namespace
} // namespace sorvane
