#pragma once

#include "core/actor.h"

namespace sorvane {

// What the hero must reach to end a level. He walks to his place beside it and waits for its talk;
// it then calls his `exit_level`, and they dance.
class Goal : public Actor {
public:
    enum class Pose : std::uint8_t { jump, crouch };

    virtual double middle() const { return x + sprite_width() / 2; }
    // How far from its middle he stands, on the side it faces.
    virtual double stand_off() const { return 64; }
    virtual void talk_in(double frames) = 0;

    // While it dances, the hero sets its speeds and poses.
    virtual bool dances() const { return true; }
    virtual void strike_pose(Pose /*pose*/, Side /*facing*/) {}

    bool left = true; // it faces left

protected:
    using Actor::Actor;
};

// A level's star: a detour off the way to the goal, kept only if he goes on to reach it.
class Prize : public Actor {
protected:
    using Actor::Actor;
};

} // namespace sorvane
