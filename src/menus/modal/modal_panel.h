#pragma once

#include "core/actor.h"

namespace sorvane {

// A panel that drops in from above while the view darkens behind it.
// Its position is the panel's, and its alpha the darkness's.
class ModalPanel : public Actor {
public:
    void draw(Canvas& canvas) const final;

protected:
    // Heights are from the view's top edge, and `left` from its middle.
    struct Drop {
        double left = 0;
        double start_y = -126;
        double above_middle = 56;
    };
    static constexpr double slide_frames = 42;

    void drop_in(const Drop& drop);
    void rise_to(double parking_y);

    // A press that was meant for the game must not answer the panel.
    bool can_press_buttons() const { return age >= 6; }
    bool in_position() const { return age >= 36; }
    void grow_older() { ++age; }

    virtual void draw_panel(Canvas& canvas) const = 0;

private:
    int age = 0;
};

} // namespace sorvane
