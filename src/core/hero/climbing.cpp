#include "core/hero/tovrik.h"

namespace sorvane {
namespace {

constexpr double below_bar = 6; // from a hold's y to the top of his picture
constexpr double below_hook = 56;
constexpr Vec2 hanging_place{16, 77}; // from a hook's origin to his
constexpr double pull_up_speed = 1;
constexpr double drop_down_speed = 4;

} // namespace

// Having let go, he may not grab the same again at once; from a hook he may go straight to anything else.
void Tovrik::touch_holds() {
    const auto reach_for = [&](Actor& hold) {
        grip.touched = hold;
        grip.check = true;
        grip.drop_left = 0;
    };

    if (auto* bar = touching<ClimbingBar>(); bar && (grip.drop_left == 0 || grip.left_hook)) {
        reach_for(*bar);
        grip.left_hook = false;
        grip.on_hook = false;
    }
    for_each_touching<Hanger>([&](Hanger& hook) {
        if (grip.drop_left > 0 && get(grip.last_hook) == &hook) return;
        reach_for(hook);
        grip.last_hook = hook;
        grip.on_hook = true;
    });
}

void Tovrik::track_grip() {
    const Actor* hold = get(grip.touched);
    if (!grip.check) {
        grip.climbing = false;
    } else if (!grip.climbing && grip.drop_left == 0 && hold) {
        grab(*hold);
    }
    grip.check = false;

    if (grip.climbing)
        y = approach(y, grip.climbing_y, y > grip.climbing_y ? pull_up_speed : drop_down_speed);
}

// Where the rock would not let him hang, he does not take hold.
void Tovrik::grab(const Actor& hold) {
    const double hanging_y = hold.y + (grip.on_hook ? below_hook : below_bar) + mask->height / 2.0;
    if (!fits_at({x, hanging_y})) return;
    grip.climbing = true;
    grip.climbing_y = hanging_y;
    grip.hold_timer.arm(6);
    can_double_jump = true;
    jump.amnesty = 12;
    set_velocity({});
}

void Tovrik::let_go() {
    if (grip.hold_timer.armed()) return;
    grip.climbing = false;
    grip.drop_left = grip.on_hook ? 36 : 24;
    grip.left_hook = grip.on_hook;
    grip.on_hook = false;
}

void Tovrik::count_down_drop() {
    grip.drop_left = approach(grip.drop_left, 0, 1);
}

void Tovrik::hang_from_hook() {
    if (!grip.climbing) return;
    if (const auto* hook = dynamic_cast<const Hanger*>(get(grip.touched))) {
        x = hook->x + hanging_place.x;
        grip.climbing_y = hook->y + hanging_place.y;
        if (hook->moves_vertically()) y = grip.climbing_y;
    }
    grip.touched = {};
}

} // namespace sorvane
