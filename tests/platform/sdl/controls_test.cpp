/*
 * Feeds SDL events to the controls and checks what the game's input then reports. Keys and clicks
 * go straight to controls.handle, while pads are virtual joysticks whose events pass through SDL's
 * queue. Either way the tests look only after next_frame, which drains that queue and advances the
 * input by one frame.
 */
#include "platform/sdl/controls.h"

#include <gtest/gtest.h>

namespace sorvane::sdl {
namespace {

class ControlsTest : public testing::Test {
protected:
    static constexpr Vec2 view{960, 540};
    static constexpr Vec2 window{1920, 1280}; // bars of 100 above and below

    void next_frame() {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) controls.handle(event, window);
        input.advance(controls.next_frame(view, window));
    }

    void key(Uint8 state) {
        const Uint32 type = state == SDL_PRESSED ? SDL_KEYDOWN : SDL_KEYUP;
        controls.handle({.key = {.type = type, .state = state, .keysym = {.sym = SDLK_SPACE}}}, window);
    }

    // SDL_JoystickFromInstanceID finds opened joysticks only, so next_frame must first let the
    // controls meet the new pad. Every pad's rumble writes to the one motors pair.
    SDL_Joystick* plug_in_pad() {
        const SDL_VirtualJoystickDesc pad{
            .version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
            .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
            .naxes = SDL_CONTROLLER_AXIS_MAX,
            .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
            .userdata = &motors,
            .Rumble =
                [](void* motors, Uint16 left, Uint16 right) {
                    *static_cast<std::pair<int, int>*>(motors) = {left, right};
                    return 0;
                },
        };
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(SDL_JoystickAttachVirtualEx(&pad));
        next_frame();
        return SDL_JoystickFromInstanceID(id);
    }

    std::pair<int, int> motors;
    Controls controls;
    Input input;
};

TEST_F(ControlsTest, APressOrReleaseShorterThanAFrameIsSeen) {
    key(SDL_PRESSED);
    key(SDL_RELEASED);
    key(SDL_PRESSED);
    // Three changes wait before the first frame and each frame takes one; after the last the key
    // stays held.
    for (const bool held : {true, false, true, true}) {
        next_frame();
        EXPECT_EQ(input.held(Key::space), held);
    }
}

TEST_F(ControlsTest, AClickLandsInViewCoordinates) {
    controls.handle({.button = {.type = SDL_MOUSEBUTTONDOWN,
                                .button = SDL_BUTTON_LEFT,
                                .state = SDL_PRESSED,
                                .x = 200,
                                .y = 160}},
                    window);
    next_frame();
    EXPECT_TRUE(input.touch_pressed());
    // The view is shown at twice its size below a bar of 100: 200 / 2 = 100 and (160 - 100) / 2 =
    // 30.
    EXPECT_EQ(input.touch_position(), (Vec2{100, 30}));
}

TEST_F(ControlsTest, PadsComeAndGoAndRumble) {
    if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real pad holds the first slot";
    SDL_Joystick* first = plug_in_pad();
    SDL_JoystickSetVirtualButton(first, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(first, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN);
    next_frame();
    EXPECT_TRUE(input.pressed(0, PadButton::face1));
    EXPECT_EQ(input.stick(0).x, -1);
    controls.pads().set_motors(0, 1, 0);
    EXPECT_EQ(motors, std::pair(0xffff, 0));

    plug_in_pad();
    // Device index 0 is the first pad, which goes with its button down and its stick pushed.
    SDL_JoystickDetachVirtual(0);
    next_frame();
    EXPECT_FALSE(input.connected(0));
    EXPECT_TRUE(input.connected(1));

    plug_in_pad();
    // The newcomer takes the free slot 0 and must inherit neither button nor stick from the pad
    // that left.
    EXPECT_TRUE(input.connected(0));
    EXPECT_FALSE(input.held(0, PadButton::face1));
    EXPECT_EQ(input.stick(0), Vec2{});
}

} // namespace
} // namespace sorvane::sdl
