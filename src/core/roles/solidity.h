#pragma once

#include "core/actor.h"

// What a kind is to those who bump into it. A kind derives from at most one of Wall, Platform, Crate and
// Hazard.
namespace sorvane {

// Solid from every side.
class Wall : public Actor {
public:
    bool open = false; // an opened block stays in the room, and stops nobody

    // The filter for every wall query, so that an open block cannot hide a closed one.
    static bool closed(const Wall& wall) { return !wall.open; }

protected:
    using Actor::Actor;
};

// Landed on from above, and ridden.
class Platform : public Actor {
public:
    // Of several platforms under him, the hero takes the one that ranks highest.
    virtual int landing_rank() const { return 0; }
    virtual bool bears_hero() const { return true; }
    // Every frame that he lands or stands on it.
    virtual void on_hero_landing() {}

    // The corner that a rider keeps his place against.
    Vec2 riding_corner() const {
        return rotator_object ? Vec2{rotate_actual_x, rotate_actual_y} : position();
    }
    double speed_for_riders() const { return set_path || rotator_object ? tracker_x_speed : 0; }

    bool set_path = false;       // it follows a route of its own
    bool rotator_object = false; // it circles a hub
    double tracker_x_speed = 0;
    double rotate_actual_x = 0;
    double rotate_actual_y = 0;

protected:
    using Actor::Actor;
};

// Stops the hero's rise when he is well under it.
class Ceiling {
public:
    virtual ~Ceiling() = default;
};

// Stops the hero sideways without being a wall.
class Barrier {
public:
    virtual ~Barrier() = default;
    virtual bool bars(const Tovrik& /*hero*/) const { return true; }
    virtual bool knocks_off_platform() const { return false; }
};

// A box that the hero pushes and stands on.
class Crate : public Platform, public Ceiling {
public:
    bool bears_hero() const override { return floater || no_push || (on_ground && !non_stick); }
    virtual void push(double speed) { hspeed = speed; }
    bool blocked(Side side) const { return side == Side::left ? blocked_left : blocked_right; }

    bool floater = false;
    bool on_ground = false;
    bool non_stick = false;
    bool no_push = false;
    bool blocked_left = false;
    bool blocked_right = false;

protected:
    using Platform::Platform;
};

// Kills the hero on contact.
class Hazard : public Actor {
public:
    virtual bool spares_hero() const { return false; }

protected:
    using Actor::Actor;
};

// Kept out of the terrain by its own rules: it closes in on rock and stops, or turns back before it.
class TerrainBound {
public:
    virtual ~TerrainBound() = default;
};

// Bursts the big bubble round the hero, as walls and crates do.
class BubbleBreaker {
public:
    virtual ~BubbleBreaker() = default;
};

} // namespace sorvane
