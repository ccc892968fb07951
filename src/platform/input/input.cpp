/*
 * Keeps two successive frames and compares them to tell a press or a release from a hold. Calling
 * advance() once per frame sets what the queries compare; a second call in the same frame would
 * hide the changes. Pad and touch queries go through pad_of() and touch_of(), which turn an index
 * out of range into a blank state.
 */
#include "platform/input/input.h"

namespace sorvane {
namespace {

PadState pad_of(const InputFrame& frame, int pad) {
    if (pad < 0 || pad >= pad_slots) return {};
    const PadState& state = frame.pads[static_cast<std::size_t>(pad)];
    return state.connected ? state : PadState{};
}

TouchState touch_of(const InputFrame& frame, int touch) {
    return touch >= 0 && touch < touch_points ? frame.touches[static_cast<std::size_t>(touch)] : TouchState{};
}

} // namespace

void Input::advance(const InputFrame& frame) {
    before_ = now_;
    now_ = frame;
    for (std::size_t touch = 0; touch < now_.touches.size(); ++touch) {
        // Taking the place from before_ each time carries it on through any number of frames until
        // the next touch.
        if (!now_.touches[touch].down) now_.touches[touch].at = before_.touches[touch].at;
    }
}

bool Input::connected(int pad) const {
    return pad_of(now_, pad).connected;
}

bool Input::held(int pad, PadButton button) const {
    return pad_of(now_, pad).buttons.has(button);
}

bool Input::pressed(int pad, PadButton button) const {
    // A pad plugged in with a button already down counts as pressed, since its earlier state reads
    // as blank.
    return held(pad, button) && !pad_of(before_, pad).buttons.has(button);
}

bool Input::released(int pad, PadButton button) const {
    // A missing pad looks just like one whose buttons were let go; connected() tells them apart.
    return connected(pad) && !held(pad, button) && pad_of(before_, pad).buttons.has(button);
}

bool Input::any_button_held(int pad) const {
    return pad_of(now_, pad).buttons.any();
}

Vec2 Input::stick(int pad) const {
    return pad_of(now_, pad).stick;
}

bool Input::touch_held(int touch) const {
    return touch_of(now_, touch).down;
}

bool Input::touch_pressed(int touch) const {
    return touch_held(touch) && !touch_of(before_, touch).down;
}

bool Input::touch_released(int touch) const {
    return !touch_held(touch) && touch_of(before_, touch).down;
}

Vec2 Input::touch_position(int touch) const {
    return touch_of(now_, touch).at;
}

} // namespace sorvane
