/*
 * Collects what SDL reports between two frames, then hands it over as one InputFrame. Keys and
 * touches are kept in latches, while the pads hold their own state.
 */
#pragma once

#include "platform/input/input.h"
#include "platform/sdl/latch.h"
#include "platform/sdl/pads.h"

#include <array>
#include <optional>

namespace sorvane::sdl {

// Turns SDL's events into the game's input frames.
class Controls {
public:
    void handle(const SDL_Event& event, Vec2 window_size);
    InputFrame next_frame(Vec2 view_size, Vec2 window_size);

    Pads& pads() { return pads_; }

private:
    struct Touch {
        Latch down;
        Vec2 in_window{};
        std::optional<SDL_FingerID> finger;
    };

    void handle_key(const SDL_KeyboardEvent& event);
    void handle_mouse_button(const SDL_MouseButtonEvent& event);
    // SDL gives a finger's place as fractions of the window, 0 to 1, hence the window's size.
    void handle_finger(const SDL_TouchFingerEvent& event, Vec2 window_size);
    void point_mouse(int x, int y);

    Latches<Key> keys_;
    Pads pads_;
    std::array<Touch, touch_points> touches_;
};

} // namespace sorvane::sdl
