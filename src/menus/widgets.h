#pragma once

#include "core/actor.h"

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

} // namespace sorvane
