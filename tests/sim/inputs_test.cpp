#include "sim/inputs.h"

#include <gmock/gmock.h>

#include "platform/services/stand_ins.h"
#include "sim/playback.h"

namespace sorvane::sim {
namespace {

TEST(Inputs, EachLineHoldsItsControlsForItsFrames) {
    StandIns stand_ins;
    // The text mixes Windows line ends, comments, an empty line and a line of zero frames, none of
    // which may add a frame: 2 + 0 + 1 make three.
    Playback playback(
        parse_inputs("# a hop\r\n2 right space # go\r\n\n0 left\n1 pad1=face1 stick=-1,0.5 touch2=8,9"),
        stand_ins);

    EXPECT_EQ(playback.next().keys, (Keys{Key::right, Key::space}));
    EXPECT_FALSE(playback.next().pads[0].connected);
    EXPECT_FALSE(playback.finished());

    const InputFrame last = playback.next();
    EXPECT_TRUE(playback.finished());
    EXPECT_FALSE(last.keys.any());
    EXPECT_TRUE(last.pads[1].buttons.has(PadButton::face1));
    // A control without a number belongs to the first pad.
    EXPECT_EQ(last.pads[0].stick, (Vec2{-1, 0.5}));
    EXPECT_EQ(last.touches[2].at, (Vec2{8, 9}));

    // Past the end, next() still answers: buttons and touches are let go, but the pad stays
    // plugged in.
    const InputFrame after = playback.next();
    EXPECT_TRUE(after.pads[1].connected);
    EXPECT_FALSE(after.pads[1].buttons.any() || after.touches[2].down);
}

TEST(Inputs, EventsHappenAtTheStartOfTheirLine) {
    StandIns stand_ins;
    stand_ins.system.kind = OperatingSystem::xbox_one;
    Playback playback(parse_inputs("1\n1 unplug sign_out\n1 plug sign_in"), stand_ins);

    // One frame for each line, so each change must already show in its line's own frame.
    for (const bool present : {true, false, true}) {
        EXPECT_EQ(playback.next().pads[0].connected, present);
        EXPECT_EQ(stand_ins.xbox.signed_in(XboxStandIn::first_user), present);
    }
}

TEST(Inputs, AMistakeNamesItsLine) {
    // A good line goes before each bad one, so the message must count to 2. Among them are numbers
    // just out of range, such as pad4 and touch6.
    for (const std::string line :
         {"right", "-1", "1.5", "99999999999", "6 jump", "6 pad=x", "6 pad4=up", "6 stick=2,0", "6 touch=1",
          "6 touch6=1,1", "6 touch=nan,0", "6 plug9", "6 ="}) {
        EXPECT_THAT([&] { parse_inputs("60\n" + line, "run.inputs"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("run.inputs:2: ")))
            << line;
    }
}

} // namespace
} // namespace sorvane::sim
