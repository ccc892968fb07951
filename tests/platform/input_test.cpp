/*
 * Feeds an Input one hand-made frame after another and asks what changed. Pressed and released
 * come from comparing a frame with the one before it, so the order of the advance calls is what
 * each test is about.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

TEST(Input, PressesAndReleasesLastOneFrame) {
    Input input;
    input.advance({.keys = {Key::right}});
    input.advance({.keys = {Key::right, Key::space}});
    EXPECT_TRUE(input.pressed(Key::space) && input.any_key_pressed());
    EXPECT_FALSE(input.pressed(Key::right));

    input.advance({.keys = {Key::space}});
    EXPECT_TRUE(input.released(Key::right) && input.held(Key::space));
    EXPECT_FALSE(input.any_key_pressed());
}

TEST(Input, AnUnpluggedPadReadsAsNothingAndConfirmsNothing) {
    InputFrame frame;
    frame.pads[1] = {.connected = true, .buttons = {PadButton::face1}, .stick = {1, 0}};
    Input input;
    input.advance(frame);
    EXPECT_TRUE(input.pressed(1, PadButton::face1));

    // The button and stick stay set in the frame, so the pad must read as nothing because it is
    // unplugged.
    frame.pads[1].connected = false;
    input.advance(frame);
    // The slot just unplugged, and the numbers just below and just above the valid slots.
    for (const int pad : {-1, 1, pad_slots}) {
        EXPECT_FALSE(input.any_button_held(pad) || input.released(pad, PadButton::face1));
        EXPECT_EQ(input.stick(pad), Vec2{});
    }
}

TEST(Input, ALiftedFingerKeepsItsPlace) {
    InputFrame frame;
    frame.touches[2] = {.down = true, .at = {40, 50}};
    Input input;
    input.advance(frame);
    // An empty frame lifts the finger and carries no place for it; the last one must remain.
    input.advance({});
    EXPECT_TRUE(input.touch_released(2));
    EXPECT_EQ(input.touch_position(2), (Vec2{40, 50}));
}

} // namespace
} // namespace sorvane
