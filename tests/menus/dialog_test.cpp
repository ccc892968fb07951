/*
 * Checks how dialog text is cut into turns, lines and pages, and how the box types them out,
 * sounds them and closes. Talk opens a dialog in a level, and its helpers drive it: type_out()
 * waits for a page to finish and confirm() moves on. The speakers take turns at each bar in the
 * text, and after the last page the box hands control back to the Opener, which counts that call.
 */
#include "menus/dialog/dialog_box.h"

#include "baked/sounds.h"
#include "menu_scene.h"
#include "menus/dialog/script.h"

namespace sorvane {
namespace {

using testing::ElementsAre;

struct Opener final : Actor, Talker, SickChild {
    static constexpr std::string_view name = "opener";

    void continue_after_dialog() override { ++continued; }
    void throw_up() override { puking = true; }
    void recover() override { puking = false; }

    int continued = 0;
    bool puking = false;
};

struct Talk : MenuScene {
    explicit Talk(std::string_view text, const Speaker& first = speakers::tovrik,
                  const std::string& level = "Level12")
        : MenuScene(OperatingSystem::windows, level) {
        scene.emerge();
        // Sounds from the start of the level are dropped, so that the exact list checked below
        // holds the dialog's alone.
        audio().started.clear();
        open_dialog(scene.world().create<Opener>({}, 0), text, first, speakers::roravu);
    }

    DialogBox& box() { return scene.the<DialogBox>(); }
    Opener& opener() { return scene.the<Opener>(); }
    std::optional<int> type_out(Keys held = {}) {
        // Both conditions are needed: while a page scrolls, the box still shows the old page,
        // which is typed out already.
        return scene.run_until([&] { return box().page().typed_out() && !box().page().scrolling(); }, held);
    }
    // The idle frame releases the key, so that the next confirm() counts as a new press.
    void confirm() { play("1 space; 1"); }
};

const std::string three_lines =
    std::string(40, 'k') + ' ' + std::string(40, 'l') + ' ' + std::string(10, 'm');

TEST(DialogScript, BreaksAtSpacesAndInsideAWordOnlyWhenItMust) {
    // The width is 5 in most cases. A space at the break stays on its line and may hang over, as
    // in "ab cd " with 6 characters. A word longer than the width is cut, and a width of 0 acts as
    // 1.
    EXPECT_THAT(wrap_lines("ab cd", 5), ElementsAre("ab cd"));
    EXPECT_THAT(wrap_lines("ab cde", 5), ElementsAre("ab ", "cde"));
    EXPECT_THAT(wrap_lines("ab cd ef", 5), ElementsAre("ab cd ", "ef"));
    EXPECT_THAT(wrap_lines("ab cd ", 5), ElementsAre("ab cd ", ""));
    EXPECT_THAT(wrap_lines("abcdefghijkl m", 5), ElementsAre("abcde", "fghij", "kl m"));
    EXPECT_THAT(wrap_lines("ab", 0), ElementsAre("a", "b"));
    EXPECT_THAT(split_turns("a||b"), ElementsAre("a", "", "b"));
}

TEST(DialogBox, TypesPagesChangesTurnAndHandsBack) {
    Talk talk(three_lines + "|Bye");
    const double bottom = talk.box().y;
    EXPECT_TRUE(talk.game().dialog_box_open);
    // The first two lines hold 41 characters each with their spaces, and each character takes 4
    // frames: 82 * 4 = 328.
    EXPECT_EQ(talk.type_out(), 82 * 4);
    talk.play("2");

    talk.confirm();
    EXPECT_EQ(talk.box().page().upper_text().front(), 'k') << "the old page shows while it scrolls";
    talk.type_out();
    // A page moves on by one line: the old lower line becomes the upper one.
    EXPECT_EQ(talk.box().page().upper_text().front(), 'l');
    EXPECT_EQ(talk.box().page().lower_text(), "mmmmmmmmmm");

    talk.confirm();
    EXPECT_EQ(&talk.box().speaker(), &speakers::roravu);
    // y grows downwards, so the second speaker's box sits higher.
    EXPECT_LT(talk.box().y, bottom);
    talk.type_out();
    EXPECT_EQ(talk.opener().continued, 0);

    talk.confirm();
    EXPECT_EQ(talk.opener().continued, 1);
    EXPECT_FALSE(talk.game().dialog_box_open);
    for (const char* part : {"dialog_box", "portrait", "down_arrow"})
        EXPECT_EQ(talk.scene.count(part), 0) << part;
}

TEST(DialogBox, HoldingConfirmDoublesThePaceAndDismissesNothing) {
    Talk talk("Twenty letters here.");
    EXPECT_EQ(talk.type_out({Key::space}), 20 * 2);
    // The key is still down from typing; closing the box takes a fresh press.
    talk.scene.run(60, {Key::space});
    EXPECT_TRUE(talk.game().dialog_box_open);
}

TEST(DialogBox, MashingConfirmSkipsNoText) {
    Talk talk(three_lines + '|' + three_lines);
    std::set<const Speaker*> finished;
    // The bound ends the loop even if the box fails to close. Looking before each press shows
    // whether the last line was complete when its speaker was dismissed.
    for (int press = 0; press < 1000 && talk.game().dialog_box_open; ++press) {
        if (talk.box().page().lower_text() == "mmmmmmmmmm") finished.insert(&talk.box().speaker());
        talk.confirm();
    }
    EXPECT_EQ(finished.size(), 2U);
    EXPECT_EQ(talk.opener().continued, 1);
}

TEST(DialogBox, VowelsBlipHighAtFirstAndTheRudeMarkSilencesItsTurn) {
    // The y of "ty" sounds as an e. After # nothing more is heard in that turn, so "a e" is
    // silent, but the next turn speaks again. The e in "toe" adds no sound of its own.
    Talk talk("ta b c d to tu ty ti ta #a e|toe. ");
    talk.type_out();
    talk.confirm();
    talk.type_out();
    EXPECT_THAT(talk.audio().started,
                ElementsAre("snd_tovrik_voice_a_high", "snd_tovrik_voice_o", "snd_tovrik_voice_u",
                            "snd_tovrik_voice_e", "snd_tovrik_voice_i", "snd_tovrik_voice_a_high", "snd_fart",
                            "snd_roravu_voice_o_high"));
}

TEST(DialogBox, TheSickChildScreechesFirstInLevel33AndKeepsToTheRumbleSetting) {
    Talk talk("Skreee|Oh dear.|Blergh", speakers::baby(6), "Level33");
    talk.play("12");
    EXPECT_EQ(talk.audio().plays(snd_screech), 1);
    EXPECT_FALSE(talk.opener().puking);
    EXPECT_EQ(talk.scene.stand_ins.haptics.motors[0].left, 0.4);

    talk.game().vibrate = false;
    // The 80 idle frames are ample for these short turns at 4 frames a character, so each press
    // dismisses its turn.
    talk.play("80; 1 space; 80; 1 space; 12");
    EXPECT_TRUE(talk.opener().puking);
    EXPECT_EQ(talk.scene.stand_ins.haptics.motors[0].left, 0);
    talk.play("40");
    EXPECT_FALSE(talk.opener().puking);

    // In another level the child throws up in its first turn, with no screech before it.
    Talk elsewhere("Blergh", speakers::baby(6));
    elsewhere.play("12");
    EXPECT_TRUE(elsewhere.opener().puking);
}

} // namespace
} // namespace sorvane
