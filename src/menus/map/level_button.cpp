/*
 * Draws one level's button and picks its sprite anew in each step, from whether the level is
 * unlocked, whether the button was pressed and whether it is selected. LightFrame creates the
 * buttons and tells them of selections and presses. On a phone the badges are actors of their own,
 * made once in on_create.
 */
#include "menus/map/level_button.h"

#include "art/menus/level_select.h"
#include "core/fonts.h"
#include "menus/controls.h"
#include "menus/progress.h"
#include "menus/widgets.h"
#include "platform/graphics/canvas.h"

namespace sorvane {

LevelButton::LevelButton(int number) : Actor(spr_level_button_normal2), level(number) {}

void LevelButton::on_create() {
    // Moves the origin from the corner to the centre, less 2: a 64 by 64 sprite shifts by 30 each
    // way.
    place_at(position() + sprite_size() / 2 - Vec2{2, 2});
    show(picture());
    // The badges are placed from position(), so this must come after place_at.
    if (game().mobile && is_unlocked(game(), level)) pin_phone_badges();
}

void LevelButton::step() {
    show(picture());
}

void LevelButton::set_selected(bool now) {
    selected = now;
    swell_if(selected, *this);
}

const Sprite& LevelButton::picture() const {
    // The order of the tests decides: locked beats pressed, and pressed beats selected. In touch
    // play a selected button keeps its plain picture.
    if (!is_unlocked(game(), level)) return spr_level_button_locked_light;
    if (pressed) return boss_level() ? spr_level_button_down_boss : spr_level_button_down;
    if (selected && !played_by_touch(game()))
        return boss_level() ? spr_level_button_normal_boss : spr_level_button_normal;
    return boss_level() ? spr_level_button_normal2_boss : spr_level_button_normal2;
}

// A phone has no line of text for the selected level, so every button wears its own badges.
void LevelButton::pin_phone_badges() {
    constexpr int badge_depth = -6;
    const Vec2 star_place = position() + Vec2{-12, -44};
    if (level <= game().highest_level) {
        create<Decal>(position() + Vec2{12, -44}, badge_depth, spr_mob_completed_badge,
                      "mob_completed_badge");
    }
    if (holds_star(game(), level)) {
        create<HoveringDecal>(star_place, badge_depth, spr_mob_star_badge, "mob_star_badge", Hover(4), 6);
    } else if (has_star(level)) {
        create<Decal>(star_place, badge_depth, spr_mob_star_badge_empty, "mob_star_badge_empty");
    }
}

void LevelButton::draw(Canvas& canvas) const {
    Actor::draw(canvas);
    if (!boss_level() && is_unlocked(game(), level)) {
        // The number sits 6 lower while the button is pressed, to follow the picture.
        draw_panel_title(canvas, std::to_string(level), position() + Vec2{0, pressed ? -12.0 : -18.0});
    }
    if (game().mobile && game().timer_mode) draw_best_time(canvas);
}

void LevelButton::draw_best_time(Canvas& canvas) const {
    const Vec2 top = position() + Vec2{0, 14};
    canvas.sprite(spr_timer_wrap, 0, top - Vec2{spr_timer_wrap.width / 2.0, 0});
    canvas.text(font_tiny, best_time(game(), level), top + Vec2{0, 2}, {.align = Align::centre});
}

} // namespace sorvane
