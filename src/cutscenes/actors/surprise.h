#pragma once

#include "enemies/marks.h"

namespace sorvane {

// The mark over a startled actor's head, which he takes down himself.
class Surprise {
public:
    Exclamation& show_at(Actor& owner, Vec2 corner) {
        hide(owner);
        auto& made = owner.create<Exclamation>(corner);
        mark = made;
        return made;
    }

    // The hero's comes with a cry.
    Exclamation& startle(Actor& tovrik);
    void puzzle(Actor& tovrik);

    void hide(Actor& owner) const { owner.discard(mark); }

private:
    Ref<Exclamation> mark;
};

} // namespace sorvane
