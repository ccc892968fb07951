/*
 * Merges keyboard, pad and touch into one set of controls for the hero. Touches are read on phones
 * alone and come out as the same left, right and jump signals, so the merging needs no separate
 * path for them.
 */
#include "core/hero/controls.h"

#include "core/hero/tovrik.h"
#include "core/roles/listeners.h"
#include "core/system/pad_use.h"

namespace sorvane {
namespace {

constexpr double stick_threshold = 0.4;
constexpr double default_touch_split = 200;

struct Touches {
    bool left = false;
    bool right = false;
    bool jump_pressed = false;
    bool jump_released = false;
};

// The left half of a phone steers and the right half jumps. While he is buried, all of it jumps.
Touches read_touches(const Tovrik& hero) {
    const Input& input = hero.input();
    const auto* pad = hero.first<SteeringPad>();
    // A room without a steering pad splits left from right at 200.
    const double split = pad ? pad->split_x() : default_touch_split;
    const double middle = hero.game().screen_width / 2;

    Touches touches;
    for (int touch = 0; touch < touch_points; ++touch) {
        const double at = input.touch_position(touch).x;
        // With a width of 960 and a split of 200, a touch at 100 steers left, at 300 right, and at
        // 600 jumps. One at exactly 480 does nothing once he has entered.
        if (!hero.has_entered || at > middle) {
            // Gathered over all touch points, so one finger can jump while another steers.
            touches.jump_pressed |= input.touch_pressed(touch);
            touches.jump_released |= input.touch_released(touch);
        } else if (at < middle && input.touch_held(touch)) {
            (at > split ? touches.right : touches.left) = true;
        }
    }
    return touches;
}

} // namespace

Controls read_controls(const Tovrik& hero) {
    const Input& input = hero.input();
    const GameState& game = hero.game();
    const int pad = game.playing_index;
    const double stick = input.stick(pad).x;
    const Touches touches = game.mobile ? read_touches(hero) : Touches{};
    const PadButton jump = confirm_button(game);

    Controls controls;
    // Right is tested first and wins when both sides are held.
    if (input.held(Key::right) || input.held(pad, PadButton::right) || stick > stick_threshold ||
        touches.right) {
        controls.direction = Side::right;
    } else if (input.held(Key::left) || input.held(pad, PadButton::left) || stick < -stick_threshold ||
               touches.left) {
        controls.direction = Side::left;
    }
    // While he rides, a touch does not press jump, but keys and pad still do, and a touch's
    // release still counts.
    controls.jump_pressed =
        input.pressed(Key::space) || input.pressed(pad, jump) || (touches.jump_pressed && !hero.riding);
    controls.jump_released = input.released(Key::space) || input.released(pad, jump) || touches.jump_released;
    return controls;
}

} // namespace sorvane
