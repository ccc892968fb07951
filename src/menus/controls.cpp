/*
 * Merges keyboard, gamepad and touch input into single yes-or-no checks for the menus. Each pad
 * query reads the pad at the game's playing_index. The direction checks share one table, which
 * gives a key, a d-pad button and a unit vector for a direction.
 */
#include "menus/controls.h"

namespace sorvane {
namespace {

struct Arrow {
    Key key;
    PadButton button;
    Vec2 way;
};

Arrow arrow(Direction direction) {
    constexpr Arrow arrows[] = {
        {Key::left, PadButton::left, {-1, 0}},
        {Key::right, PadButton::right, {1, 0}},
        {Key::up, PadButton::up, {0, -1}},
        {Key::down, PadButton::down, {0, 1}},
    };
    // The direction is the index, so the rows must stay in the enum's order: left, right, up,
    // down.
    return arrows[static_cast<std::size_t>(direction)];
}

} // namespace

bool confirm_pressed(const Actor& menu) {
    return menu.input().pressed(Key::enter) ||
           menu.input().pressed(menu.game().playing_index, confirm_button(menu.game()));
}

bool back_pressed(const Actor& menu) {
    return menu.input().pressed(Key::escape) ||
           menu.input().pressed(menu.game().playing_index, back_button(menu.game()));
}

bool arrow_pressed(const Actor& menu, Direction direction) {
    return menu.input().pressed(arrow(direction).key) ||
           menu.input().pressed(menu.game().playing_index, arrow(direction).button);
}

bool arrow_held(const Actor& menu, Direction direction) {
    return menu.input().held(arrow(direction).key) ||
           menu.input().held(menu.game().playing_index, arrow(direction).button);
}

bool stick_leans(const Actor& menu, Direction direction, double threshold) {
    const Vec2 stick = menu.input().stick(menu.game().playing_index);
    const Vec2 way = arrow(direction).way;
    // The dot product is how far the stick leans that way: a stick at (-0.8, 0.3) gives 0.8 for
    // left and -0.8 for right.
    return stick.x * way.x + stick.y * way.y > threshold;
}

bool played_by_touch(const GameState& game) {
    return game.mobile && !game.mobile_controller;
}

bool tapped(const Actor& menu) {
    return menu.game().mobile && menu.input().touch_pressed();
}

bool tapped_on(const Actor* widget) {
    if (!widget || !widget->visible || !tapped(*widget)) return false;
    // The touch is moved from view to room coordinates, then tested as a box whose two corners are
    // the same pixel.
    const Vec2 touch = widget->view_corner() + widget->input().touch_position();
    const int x = round_down(touch.x);
    const int y = round_down(touch.y);
    return widget->box().overlaps({x, y, x, y});
}

ButtonSigns button_signs(const GameState& game) {
    // Keyboard mode matters on Windows alone; without it Windows shares the Xbox signs.
    if (game.console_mode == ConsoleMode::windows && game.keyboard_mode) return {"$", "#", "^", "+"};
    switch (game.console_mode) {
    case ConsoleMode::xbox_one:
    case ConsoleMode::windows: return {"{", "[", "]", "}"};
    case ConsoleMode::playstation: return {"`", "-", "~", "="};
    default: return {"(", ")", "*", "&"};
    }
}

void stop_motors(const Actor& menu) {
    menu.world().services().haptics->set_motors(menu.game().playing_index, 0, 0);
}

} // namespace sorvane
