/*
 * Gathers SDL events between frames and turns them into one InputFrame. handle() sorts each event
 * into the keys, the touches or the pads, and next_frame() then reads all three. Touches are
 * stored in window coordinates and become view coordinates only when the frame is built. The mouse
 * always writes to touch 0, while a finger takes the first slot that no other finger holds.
 */
#include "platform/sdl/controls.h"

#include "platform/sdl/letterbox.h"

#include <algorithm>

namespace sorvane::sdl {
namespace {

Key key_of(SDL_Keycode code) {
    switch (code) {
    case SDLK_LEFT: return Key::left;
    case SDLK_RIGHT: return Key::right;
    case SDLK_UP: return Key::up;
    case SDLK_DOWN: return Key::down;
    case SDLK_SPACE: return Key::space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::enter;
    case SDLK_ESCAPE: return Key::escape;
    case SDLK_p: return Key::p;
    case SDLK_t: return Key::t;
    // Other keys are still reported, so that any_key_pressed() notices them.
    default: return Key::other;
    }
}

} // namespace

void Controls::handle(const SDL_Event& event, Vec2 window_size) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: handle_key(event.key); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handle_mouse_button(event.button); break;
    case SDL_MOUSEMOTION:
        // Without this check the mouse events that SDL makes up from a finger would move touch 0 a
        // second time.
        if (event.motion.which != SDL_TOUCH_MOUSEID) point_mouse(event.motion.x, event.motion.y);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: handle_finger(event.tfinger, window_size); break;
    default: pads_.handle(event);
    }
}

InputFrame Controls::next_frame(Vec2 view_size, Vec2 window_size) {
    InputFrame frame{.keys = keys_.next_frame(), .pads = pads_.next_frame()};
    // Built afresh for each frame, so a resized window or view takes effect at once.
    const Letterbox letterbox(view_size, window_size);
    std::ranges::transform(touches_, frame.touches.begin(), [&letterbox](Touch& touch) {
        return TouchState{touch.down.next_frame(), letterbox.to_view(touch.in_window)};
    });
    return frame;
}

void Controls::handle_key(const SDL_KeyboardEvent& event) {
    keys_.set(key_of(event.keysym.sym), event.state == SDL_PRESSED);
}

void Controls::handle_mouse_button(const SDL_MouseButtonEvent& event) {
    // SDL echoes the first finger as a mouse.
    if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) return;
    // Moved first, so that a click lands where the button went down even if no motion event came
    // before it.
    point_mouse(event.x, event.y);
    touches_[0].down.set(event.state == SDL_PRESSED);
}

void Controls::point_mouse(int x, int y) {
    touches_[0].in_window = {static_cast<double>(x), static_cast<double>(y)};
}

void Controls::handle_finger(const SDL_TouchFingerEvent& event, Vec2 window_size) {
    const auto touch = std::ranges::find_if(touches_, [&event](const Touch& each) {
        // A new finger looks for a free slot; moving or lifting looks for the slot that already
        // has its id.
        return event.type == SDL_FINGERDOWN ? !each.finger : each.finger == event.fingerId;
    });
    // With every slot taken, a further finger is ignored, and so are its later moves and its
    // lifting.
    if (touch == touches_.end()) return;
    const bool down = event.type != SDL_FINGERUP;
    touch->down.set(down);
    // Lifting clears the id, which frees the slot for another finger.
    touch->finger = down ? std::optional(event.fingerId) : std::nullopt;
    // SDL gives finger places as fractions of the window: {0.25, 0.5} in an 800 by 600 window is
    // {200, 300}, the same units as the mouse.
    touch->in_window = {event.x * window_size.x, event.y * window_size.y};
}

} // namespace sorvane::sdl
