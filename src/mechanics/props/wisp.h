#pragma once

#include "core/actor.h"

namespace sorvane {

// A sign of feeling that drifts up from somebody and is soon gone.
class Wisp : public Actor {
public:
    struct Drift {
        double height;
        Motion motion;
        double lifetime;
    };

    void on_create() override {
        tween(Property::y, y - drift.height, drift.motion);
        vanish_timer.arm(drift.lifetime);
    }

    void run_timers() override {
        if (due(vanish_timer)) remove();
    }

protected:
    Wisp(const Sprite& picture, const Drift& rise) : Actor(picture), drift(rise) {}

private:
    Drift drift;
    Timer vanish_timer;
};

} // namespace sorvane
