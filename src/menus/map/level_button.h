/*
 * Declares the button that LightFrame creates for each of its levels; the panel sets its selected
 * and pressed flags, and the button turns them into a picture.
 */
#pragma once

#include "core/actor.h"

namespace sorvane {

// One level on the level-select panel. Its origin is its centre.
class LevelButton final : public Actor {
public:
    static constexpr std::string_view name = "level_button";

    explicit LevelButton(int number);

    void on_create() override;
    void step() override;
    void draw(Canvas& canvas) const override;

    void set_selected(bool now);
    // Nothing clears the flag again: a press leads out of the room.
    void show_pressed() { pressed = true; }

    int level;

private:
    bool boss_level() const { return level % levels_per_world == 0; }
    const Sprite& picture() const;
    void pin_phone_badges();
    void draw_best_time(Canvas& canvas) const;

    bool selected = false;
    bool pressed = false;
};

} // namespace sorvane
