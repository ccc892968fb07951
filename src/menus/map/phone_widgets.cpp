/*
 * Pins three buttons to the view's corners and draws the total time beside one of them. The
 * buttons are created at the origin, and the end_step call in on_create gives them their first
 * places and visibility. Later end_step calls repeat that as the view moves, while the buttons' on
 * or off look changes just when show_modes is called.
 */
#include "menus/map/phone_widgets.h"

#include "art/menus/level_select.h"
#include "core/fonts.h"
#include "menus/progress.h"
#include "platform/graphics/canvas.h"

namespace sorvane {
namespace {

constexpr ButtonStyle home_style{"small_home_button", spr_small_home_button, spr_small_home_button_down};
constexpr ButtonStyle timer_style{"time_button", spr_time_button_on, spr_time_button_down,
                                  spr_time_button_off};
constexpr ButtonStyle panic_style{"panic_button", spr_panic_button_on, spr_panic_button_down,
                                  spr_panic_button_off};

} // namespace

void PhoneWidgets::on_create() {
    home_button = create<MenuButton>({}, depth, home_style);
    timer_button = create<MenuButton>({}, depth, timer_style);
    panic_button = create<MenuButton>({}, depth, panic_style);
    // Worked out once, so the text stays the same as long as these widgets live.
    total_time = total_time_string(game());
    show_modes();
    end_step();
}

void PhoneWidgets::show_modes() {
    get(timer_button)->show_state(game().timer_mode);
    get(panic_button)->show_state(game().possum_mode);
}

void PhoneWidgets::end_step() {
    // On a screen 540 high this is 472 below the view's top edge.
    const double foot = game().screen_height - 68;
    get(home_button)->place_at(view_corner() + Vec2{18, 18});
    get(timer_button)->place_at(view_corner() + Vec2{18, foot});
    get(panic_button)->place_at(view_corner() + Vec2{game().screen_width - 202, foot});
    get(timer_button)->visible = timer_mode_offered(game());
    get(panic_button)->visible = game().possum_mode_unlocked;
}

// The time hangs on the timer button's place, so it follows the view without a position of its
// own.
void PhoneWidgets::draw(Canvas& canvas) const {
    if (!game().timer_mode) return;
    const Vec2 at = get(timer_button)->position() + Vec2{56, 14};
    canvas.sprite(spr_total_time, 0, at);
    canvas.text(cutscene_font_white, total_time, at + Vec2{24, 0});
}

} // namespace sorvane
