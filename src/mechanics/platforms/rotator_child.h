#pragma once

#include <cmath>

#include "core/actor.h"

namespace sorvane {

// A kind that a rotator may hang on its arms.
class RotatorArm {
public:
    virtual ~RotatorArm() = default;
    virtual void join_rotator(const Actor& hub, double rotate_speed) = 0;
};

// The circling of such a kind. Hubs never move, so it remembers only where its own stands.
class RotatorChild {
public:
    // The speed is in hundredths of a degree a frame, clockwise.
    void join(const Actor& owner, const Actor& hub, double speed) {
        pivot = hub.centre();
        rotate_speed = speed;
        rotate_distance = length_of(owner.centre() - pivot);
        rotate_direction = direction_of(owner.centre() - pivot);
        adopted = true;
    }

    // Once a frame; nothing happens until it has joined a hub.
    void turn(Actor& owner) {
        if (!adopted) return;
        rotate_direction = std::fmod(rotate_direction - rotate_speed / 100, 360);
        const Vec2 to_origin = owner.position() - owner.centre();
        owner.place_at(pivot + heading(rotate_direction, rotate_distance) + to_origin);
    }

private:
    Vec2 pivot;
    double rotate_speed = 0;
    double rotate_distance = 0;
    double rotate_direction = 0;
    bool adopted = false;
};

} // namespace sorvane
