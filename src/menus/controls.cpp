#include "menus/controls.h"

namespace sorvane {

PadButton confirm_button(const GameState& game) {
    return game.console_mode == ConsoleMode::switch_console ? PadButton::face2 : PadButton::face1;
}

PadButton back_button(const GameState& game) {
    return game.console_mode == ConsoleMode::switch_console ? PadButton::face1 : PadButton::face2;
}

bool confirm_pressed(const Actor& menu) {
    return menu.input().pressed(Key::enter) ||
           menu.input().pressed(menu.game().playing_index, confirm_button(menu.game()));
}

bool back_pressed(const Actor& menu) {
    return menu.input().pressed(Key::escape) ||
           menu.input().pressed(menu.game().playing_index, back_button(menu.game()));
}

bool tapped(const Actor& menu) {
    return menu.game().mobile && menu.input().touch_pressed();
}

bool tapped_on(const Actor* widget) {
    if (!widget || !widget->visible || !tapped(*widget)) return false;
    const Vec2 touch = widget->view_corner() + widget->input().touch_position();
    const int x = round_down(touch.x);
    const int y = round_down(touch.y);
    return widget->box().overlaps({x, y, x, y});
}

void stop_motors(const Actor& menu) {
    menu.world().services().haptics->set_motors(menu.game().playing_index, 0, 0);
}

} // namespace sorvane
