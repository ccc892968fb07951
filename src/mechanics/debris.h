#pragma once

#include "core/actor.h"

namespace sorvane {

inline bool below_view(const Actor& actor) {
    return actor.y > actor.view_corner().y + actor.view_size().y;
}

// A piece of something broken. It tumbles through everything, and is gone once it is out of sight.
class Debris : public Actor {
public:
    void step() override {
        fall(gravity, gravity_speed);
        angle += turning(turning_speed);
        if (below_view(*this)) remove();
    }

protected:
    using Actor::Actor;

    // So that the pieces of one thing spread out as they drop.
    void fall_at_own_pace() { gravity_speed = units(looks_random().integer(28, 48)); }

    double gravity = standard_gravity;
    double turning_speed = 0;

private:
    double gravity_speed = standard_fall_limit;
};

} // namespace sorvane
