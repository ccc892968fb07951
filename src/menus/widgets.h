#pragma once

#include "core/actor.h"
#include "core/effects/hover.h"

namespace sorvane {

// A picture in the room, with no behaviour of its own: its owner places and changes it.
class Decal : public Actor {
public:
    Decal(const Sprite& picture, std::string_view kind) : Actor(picture), name(kind) {}

    std::string_view name;
};

// The same in screen coordinates, over the finished room.
class ScreenPicture : public Decal {
public:
    using Decal::Decal;

    void draw(Canvas& /*canvas*/) const override {}
    void draw_screen(Canvas& canvas) const override { Actor::draw(canvas); }
};

// A decal that bobs.
class HoveringDecal final : public Decal {
public:
    HoveringDecal(const Sprite& picture, std::string_view kind, Hover bob, double first_move_in = 1)
        : Decal(picture, kind), hover(bob) {
        hover.start_in(first_move_in);
    }

    void run_timers() override { hover.run(*this); }

private:
    Hover hover;
};

struct ButtonStyle {
    std::string_view name;
    const Sprite& on;
    const Sprite& down;
    const Sprite& off = on;
};

// A button only looks the part; its menu decides what a press does.
class MenuButton : public Decal {
public:
    explicit MenuButton(const ButtonStyle& pictures) : Decal(pictures.on, pictures.name), style(&pictures) {}

    void draw(Canvas& canvas) const override;

    void show_pressed() { show(style->down); }
    void show_state(bool on) { show(on ? style->on : style->off); }

    bool dimmed = false;

private:
    const ButtonStyle* style;
};

// A newly selected button swells and settles; any other goes back to its size at once.
void swell_if(bool selected, Actor& button);

// White over a black copy, centred on `top`.
void draw_panel_title(Canvas& canvas, std::string_view title, Vec2 top);

} // namespace sorvane
