#pragma once

#include "core/actor.h"

// The things that take hold of the hero. He finds them by his own contacts.
namespace sorvane {

// A barrel cannon. It shoots along its angle plus 90 degrees.
class Barrel : public Actor {
public:
    // It bulges as he goes in and as he fires.
    static constexpr Vec2 relaxed{1, 1};
    static constexpr Vec2 squashed{1.3, 0.8};
    static constexpr Motion squash{6, Ease::in_out_quad};

    // He has jumped in: start a waiting route, and swing round if it flips on entry.
    virtual void take_hero() = 0;
    // He has fired: resume turning, and in a moment spring back.
    virtual void recoil() = 0;

    bool flip_on_enter = false;
    bool can_turn = true;

protected:
    using Actor::Actor;
};

// The mouth of a barrel.
class BarrelSensor : public Actor {
public:
    Ref<Barrel> cannon;
    bool occupied = false;

protected:
    using Actor::Actor;
};

class ClimbingBar : public Actor {
protected:
    using Actor::Actor;
};

class Hanger : public Actor {
public:
    virtual bool moves_vertically() const = 0;

protected:
    using Actor::Actor;
};

class Quicksand : public Actor {
protected:
    using Actor::Actor;
};

// A partner whom he rides. Her origin is her bottom centre.
class Mount : public Actor {
public:
    // He has touched her and is on his way up: call his `sit_on` when that many frames have passed.
    virtual void seat_hero_in(double frames) = 0;
    // Every landing of the ride.
    virtual void bounce() = 0;
    virtual void face(Side side) = 0;
    virtual Side facing() const = 0;
    // The two ends of a ride. Each leaves something in her place and removes her.
    virtual void stay_behind() = 0;
    virtual void perish() = 0;

protected:
    using Actor::Actor;
};

} // namespace sorvane
