#pragma once

#include "platform/world/instance.h"

namespace sorvane {

// Measures how far its owner moves in a frame, whether by speed, by tween or by being placed.
class SpeedTracker {
public:
    // Once a frame, after the owner has moved. The first call only notes where it is.
    void follow(const Instance& target_actor) {
        velocity_ = following_ ? target_actor.position() - last_seen_ : Vec2{};
        last_seen_ = target_actor.position();
        following_ = true;
    }

    double hspeed() const { return velocity_.x; }
    double vspeed() const { return velocity_.y; }

private:
    Vec2 last_seen_;
    Vec2 velocity_;
    bool following_ = false;
};

} // namespace sorvane
