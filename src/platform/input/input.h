#pragma once

#include "platform/geometry.h"

#include <array>
#include <cstdint>
#include <initializer_list>

namespace sorvane {

inline constexpr int pad_slots = 4;
inline constexpr int touch_points = 6;

// `other` stands for every key that the game has no use for but "press any key".
enum class Key { left, right, up, down, space, enter, escape, p, t, other };

// The face buttons go by position: 1 bottom, 2 right, 3 left, 4 top.
enum class PadButton {
    face1,
    face2,
    face3,
    face4,
    left,
    right,
    up,
    down,
    start,
    select,
    left_shoulder,
    right_shoulder,
    left_trigger,
    right_trigger,
    left_stick,
    right_stick,
};

template <class Button>
class ButtonSet {
public:
    constexpr ButtonSet() = default;
    constexpr ButtonSet(std::initializer_list<Button> buttons) {
        for (const Button button : buttons) set(button);
    }

    constexpr void set(Button button, bool down = true) {
        bits_ = down ? bits_ | bit(button) : bits_ & ~bit(button);
    }
    constexpr bool has(Button button) const { return (bits_ & bit(button)) != 0; }
    constexpr bool any() const { return bits_ != 0; }
    constexpr bool any_beyond(ButtonSet other) const { return (bits_ & ~other.bits_) != 0; }

    bool operator==(const ButtonSet&) const = default;

private:
    static constexpr std::uint32_t bit(Button button) { return 1U << static_cast<unsigned>(button); }

    std::uint32_t bits_ = 0;
};

using Keys = ButtonSet<Key>;
using PadButtons = ButtonSet<PadButton>;

struct PadState {
    bool connected = false;
    PadButtons buttons{};
    Vec2 stick{}; // the left one, from -1 to 1; up is negative
};

struct TouchState {
    bool down = false;
    Vec2 at{}; // view coordinates
};

// What is held during one frame. The mouse is touch 0.
struct InputFrame {
    Keys keys{};
    std::array<PadState, pad_slots> pads{};
    std::array<TouchState, touch_points> touches{};
};

// This frame's input against the last one's. An empty or unknown pad slot reads as no input.
class Input {
public:
    void advance(const InputFrame& frame);

    bool held(Key key) const { return now_.keys.has(key); }
    bool pressed(Key key) const { return held(key) && !before_.keys.has(key); }
    bool released(Key key) const { return !held(key) && before_.keys.has(key); }
    bool any_key_pressed() const { return now_.keys.any_beyond(before_.keys); }

    bool connected(int pad) const;
    bool held(int pad, PadButton button) const;
    bool pressed(int pad, PadButton button) const;
    // Unplugging a pad releases nothing: it must not confirm a prompt.
    bool released(int pad, PadButton button) const;
    bool any_button_held(int pad) const;
    Vec2 stick(int pad) const;

    // A tap or a click is `touch_pressed()`.
    bool touch_held(int touch = 0) const;
    bool touch_pressed(int touch = 0) const;
    bool touch_released(int touch = 0) const;
    // In view coordinates. A lifted finger keeps its last place.
    Vec2 touch_position(int touch = 0) const;

private:
    InputFrame now_;
    InputFrame before_;
};

} // namespace sorvane
