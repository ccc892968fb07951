#include <gmock/gmock.h>

#include "baked/sounds.h"
#include "core/stage/stage_logic.h"
#include "core/startup/logo.h"
#include "core/system/global.h"
#include "core/system/save_file.h"
#include "platform/graphics/picture.h"
#include "support/scene.h"

namespace sorvane {
namespace {

using testing::ElementsAre;
using Motors = HapticsStandIn::Motors;
using enum OperatingSystem;

// Only the given slot is connected, so passing this frame also tells the game that the other pads
// are absent.
InputFrame pad(int slot, PadButtons buttons = {}, double stick_x = 0) {
    InputFrame frame;
    frame.pads.at(slot) = {.connected = true, .buttons = buttons, .stick = {stick_x, 0}};
    return frame;
}

// The game launched on some system, with an empty room for its title.
struct Launch {
    explicit Launch(OperatingSystem system, Vec2 display = {1920, 1080}) {
        stand_ins.system.kind = system;
        stand_ins.system.display = display;
        scene.start().world().enter(first_room);
    }

    // Gives the number of frames it took, or nothing if the title never came within the limit of
    // run_until.
    std::optional<int> frames_to_title() {
        return scene.run_until([&] { return scene.world().room_name() == "Title"; });
    }

    Scene scene{{"."}, "Title"};
    // Refers into scene and must therefore be declared after it.
    StandIns& stand_ins = scene.stand_ins;
};

struct Level {
    explicit Level(OperatingSystem system) {
        stand_ins.system.kind = system;
        scene.emerge();
    }

    Global& global() { return scene.the<Global>(); }

    Scene scene{Scene::hall(), "Level3"};
    StandIns& stand_ins = scene.stand_ins;
};

struct SystemKind {
    const char* name;
    OperatingSystem system;
    ConsoleMode console_mode;
    double view_width; // on a display of 2400 by 1080
    bool has_platform_file;
    std::vector<std::string> achievements; // after the stars, hard mode and the stars again
};

// A display of 2400 by 1080 drawn 540 high would be 2400 / 2 = 1200 wide. Only the phone gets that
// width, and the others stay at 960. The achievement lists also differ in repeats: the PC reports
// the stars once, while the consoles that list them send them again.
const SystemKind system_kinds[] = {
    {"Pc", windows, ConsoleMode::windows, 960, false, {"ACH_STARS"}},
    {"Phone", android, ConsoleMode::other, 1200, true, {}},
    {"Xbox", xbox_one, ConsoleMode::xbox_one, 960, false, {"9", "10", "9"}},
    {"Ps4", ps4, ConsoleMode::playstation, 960, false, {"9", "9"}},
    {"Ps5", ps5, ConsoleMode::playstation, 960, false, {"9", "9"}},
    {"Switch", switch_console, ConsoleMode::switch_console, 960, true, {}},
    {"Other", other, ConsoleMode::other, 960, false, {}},
};

class OnEverySystem : public testing::TestWithParam<SystemKind> {
protected:
    const OperatingSystem system = GetParam().system;
};

// The empty prefix leaves only the suite name in front. The names from the table become part of
// the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(, OnEverySystem, testing::ValuesIn(system_kinds),
                         [](const auto& row) { return row.param.name; });

TEST_P(OnEverySystem, TheGameStartsUpAndReachesTheTitleWithItsSave) {
    Launch game(system, {2400, 1080});
    game.stand_ins.storage.files[std::string(save_file_name)] = "[save1]\nhighest_level=12\n";
    ASSERT_TRUE(game.frames_to_title());

    EXPECT_EQ(game.scene.game().highest_level, 12);
    EXPECT_EQ(game.scene.game().console_mode, GetParam().console_mode);
    EXPECT_EQ(game.scene.world().view_size(), (Vec2{GetParam().view_width, 540}));
    EXPECT_EQ(game.scene.world().draw().filtered, system == android);
    // Start-up creates this file only on some systems, beside the save.
    EXPECT_EQ(game.stand_ins.storage.files.contains("Sorvane.ini"), GetParam().has_platform_file);
    EXPECT_EQ(game.stand_ins.switch_console.support.has_value(), system == switch_console);
    EXPECT_EQ(game.stand_ins.playstation.modules_loaded, system == ps5);
    EXPECT_EQ(game.stand_ins.haptics.set_up_for.size(), system == ps5 ? 1 : 0);
    EXPECT_EQ(game.stand_ins.pc_store.callback_runs > 0, system == windows);
    EXPECT_EQ(game.stand_ins.audio.gain(snd_bounce), 1);
}

TEST_P(OnEverySystem, AchievementsAndSavesReachItsOwnServices) {
    Level level(system);
    for (const auto earned : {Achievement::stars, Achievement::hard_mode, Achievement::stars}) {
        level.scene.hero().grant(earned);
    }
    EXPECT_EQ(level.stand_ins.achievements(), GetParam().achievements);
    EXPECT_EQ(level.stand_ins.switch_console.commits, system == switch_console ? 1 : 0);
}

TEST_P(OnEverySystem, ARumbleIsFeltOnThePlayersPadAndEnds) {
    Level level(system);
    HapticsStandIn& haptics = level.stand_ins.haptics;
    level.scene.game().playing_index = 2;
    // Using pad 2 for a while makes it the pad in play. Any haptic sound this caused is then
    // cleared, so that the list below holds only the rumbles asked for.
    level.scene.run(20, pad(2, {PadButton::face3}));
    haptics.sounds.clear();

    level.global().play_rumble(Rumble::cannon_right);
    level.global().play_rumble(Rumble::block_left);
    level.global().play_rumble(Rumble::big_thud);
    level.scene.run(3);
    // After three frames the motors still run, and one frame later they must have stopped by
    // themselves. On the PS5 they stay still, because rumbles go out as sounds there.
    EXPECT_EQ(haptics.motors[2], (system == ps5 ? Motors{} : Motors{0.5, 0}));
    level.scene.run(1);
    // Switched off only after the earlier rumble has had its last frame, so the check below covers
    // both its end and the silence of the new one.
    level.scene.game().vibrate = false;
    level.global().play_rumble(Rumble::spring);
    EXPECT_EQ(haptics.motors[2], Motors{});

    std::vector<HapticsStandIn::HapticSound> felt;
    // The thud adds no sound of its own, and neither does the spring, which came after vibration
    // was switched off.
    if (system == ps5) felt = {{2, "snd_haptic_cannon_right"}, {2, "snd_haptic_block_left"}};
    EXPECT_EQ(haptics.sounds, felt);
}

TEST_P(OnEverySystem, ASystemPauseHoldsThePictureAndTheHero) {
    Level level(system);
    // The hero has to be in the air, since one standing still would keep his height with or
    // without a pause.
    level.scene.run(5, Keys{Key::space});
    level.stand_ins.system.holding_game = true;
    level.scene.run(1);
    const double height = level.scene.hero().y;
    level.scene.run(30);
    EXPECT_EQ(level.scene.hero().y, height);
    // The picture must still be drawn while the game is held.
    EXPECT_FALSE(level.scene.world().draw().commands.empty());

    level.stand_ins.system.holding_game = false;
    level.scene.run(2);
    EXPECT_NE(level.scene.hero().y, height);
}

TEST(StartUp, RoravuUncoversTheLogoAndTheTitleWaitsForTheLoad) {
    Launch game(windows);
    game.stand_ins.storage.hold_answers = true;
    EXPECT_EQ(game.scene.run_until([&] { return game.scene.count<QelLogo>() == 1; }), 120);
    EXPECT_EQ(game.scene.run_until([&] { return game.scene.the<IntroRoravu>().vspeed < 0; }), 12);
    ASSERT_TRUE(game.scene.run_until([&] { return game.scene.the<IntroRoravu>().x > 960; }));
    EXPECT_GT(game.scene.the<IntroLogoMask>().x, game.scene.the<QelLogo>().bbox_right());

    game.scene.run(89);
    EXPECT_EQ(game.scene.count<QelLogo>(), 0);
    // The logo is done, but the title must not appear while the load is unanswered. One frame
    // after the answer is let through, it does.
    EXPECT_FALSE(game.frames_to_title());
    game.stand_ins.storage.hold_answers = false;
    EXPECT_EQ(game.frames_to_title(), 1);
}

TEST(StartUp, APs4TakesItsNetworkTitleFromThePlatformFile) {
    Launch game(ps4);
    // The secret itself ends in equals signs, so only the first one on the line may separate key
    // from value.
    game.stand_ins.storage.files["options.ini"] = "[PS4]\nnptitleid=ID\nnptitlesecret=ab==\n";
    game.scene.run(1, pad(1));
    const auto& title = game.stand_ins.playstation.network;
    ASSERT_TRUE(title);
    EXPECT_THAT((std::array{title->id, title->secret, title->passphrase}), ElementsAre("ID", "ab==", ""));
    EXPECT_THAT(game.stand_ins.playstation.trophy_pads, ElementsAre(1));
}

TEST(KindOfInput, FollowsWhatThePlayerLastUsed) {
    Level pc(windows);
    // A stick at 0.4 is not enough to take over from the keyboard, so the rumble is not felt. At
    // 0.5 it is, in either direction.
    pc.scene.run(1, pad(0, {}, 0.4));
    pc.global().play_rumble(Rumble::spring);
    EXPECT_EQ(pc.stand_ins.haptics.motors[0], Motors{});
    pc.scene.run(1, pad(0, {}, -0.5));
    EXPECT_FALSE(pc.scene.game().keyboard_mode);
    pc.scene.tap(Key::other);
    EXPECT_TRUE(pc.scene.game().keyboard_mode);

    Level phone(ios);
    phone.scene.run(1, pad(0, {PadButton::select}));
    EXPECT_TRUE(phone.scene.game().mobile_controller);
    // A touch takes control back from the pad on a phone.
    phone.scene.run(1, InputFrame{.touches = {{{.down = true, .at = {400, 300}}}}});
    EXPECT_FALSE(phone.scene.game().mobile_controller);
}

TEST(SwitchPads, ThePadLastUsedIsThePlayersUntilBothJoyConsAreGone) {
    Level level(switch_console);
    SwitchStandIn& console = level.stand_ins.switch_console;
    console.discover_pad(0, "Handheld");
    console.discover_pad(1, "Joy-Con");
    // A second Joy-Con in the same slot must not add a second controller.
    console.discover_pad(1, "Joy-Con");
    level.scene.run(1);
    level.scene.world().restart_room();
    // Losing one half leaves the slot in use, and the controllers also have to outlast the restart
    // of the room.
    console.lose_pad(1, {.left = true});
    level.scene.run(2);
    level.scene.run(1, pad(1, {PadButton::up}));
    EXPECT_EQ(level.scene.game().playing_index, 1);
    EXPECT_EQ(level.scene.count<Controller>(), 2);

    console.lose_pad(1);
    level.scene.run(1);
    EXPECT_EQ(level.scene.count<Controller>(), 1);
}

class XboxErrors : public testing::Test, protected Level {
protected:
    XboxErrors() : Level(xbox_one) {
        // With a user signed in, a frame without a pad counts as a lost pad, which is why the
        // tests can raise the error by running with no input.
        scene.game().xbox_signed_in = true;
        scene.game().active_user = XboxStandIn::first_user;
    }
};

TEST_F(XboxErrors, ALostPadFreezesTheRoomAndSigningOutTakesOver) {
    scene.run(3);
    EXPECT_FALSE(scene.hero().active());
    EXPECT_EQ(scene.count("controller_error"), 1);

    stand_ins.xbox.sign_out();
    scene.run(3);
    // Only one error is shown at a time, and the one for the user replaces the one for the pad.
    EXPECT_EQ(scene.count("controller_error"), 0);
    EXPECT_EQ(scene.count("user_error"), 1);
    global().clear_errors();
    scene.run(3);
    EXPECT_TRUE(scene.hero().active());
}

TEST_F(XboxErrors, ClearingThemLeavesAPausedLevelPaused) {
    scene.run(3, pad(0, {PadButton::start}));
    // The pad is gone now, so the error freezes the stage logic as well, which a player's pause
    // leaves active.
    scene.run(3);
    ASSERT_FALSE(scene.the<StageLogic>().active());

    global().clear_errors();
    // The pad is back, so the error does not return. The stage logic wakes to handle the pause,
    // and the hero stays frozen by it.
    scene.run(3, pad(0));
    EXPECT_TRUE(scene.the<StageLogic>().active());
    EXPECT_FALSE(scene.hero().active());
}

TEST_F(XboxErrors, OneRaisedAsTheRoomEndsFreezesTheNextRoom) {
    // The restart is asked for before the frame that notices the missing pad, so the error must
    // carry over into the new room.
    scene.world().restart_room();
    scene.run(3);
    EXPECT_FALSE(scene.hero().active());
    EXPECT_EQ(scene.count("controller_error"), 1);
}

TEST(SystemPause, EndsEvenIfThePlayerPausedOnTheSameFrame) {
    Level level(windows);
    level.stand_ins.system.holding_game = true;
    // The hold and the player's pause fall on the same frame. Ending the hold must free the stage
    // logic, or nobody could resume, without undoing the player's pause.
    level.scene.tap(Key::escape);
    level.stand_ins.system.holding_game = false;
    level.scene.run(1);
    EXPECT_TRUE(level.scene.the<StageLogic>().active());
    EXPECT_FALSE(level.scene.hero().active());
}

} // namespace
} // namespace sorvane
