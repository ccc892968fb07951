#pragma once

#include "mechanics/plain.h"

namespace sorvane {

extern const PlainKind flipper_left_blocker;
extern const PlainKind flipper_right_blocker;

// A pinball flipper, with its origin at the pivot. The left one throws to the right.
class Flipper final : public Actor, public BubbleBreaker {
public:
    explicit Flipper(Side which);

    void on_create() override;
    void run_timers() override;
    void contacts() override;

    std::string_view name;

private:
    bool ready_for(const Actor& thing) const { return !springing && thing.y < bbox_bottom(); }
    double raised_angle() const;
    void flip(Actor& thing, double lift = 1);

    Side side;
    bool springing = false;
    Timer return_timer;
    Timer latch_timer;
};

} // namespace sorvane
