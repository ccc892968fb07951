#pragma once

#include "core/actor.h"

namespace sorvane {

// A ribbon that slides in from one side of the view, just far enough to show its text.
class Banner final : public Actor {
public:
    Banner(Side from, const Sprite& ribbon, std::string_view words);

    void on_create() override { slide(opposite(side)); }
    void draw(Canvas& canvas) const override;

    void slide_out() { slide(side); }

    std::string_view name;

private:
    void slide(Side way);

    Side side;
    std::string_view text;
};

} // namespace sorvane
