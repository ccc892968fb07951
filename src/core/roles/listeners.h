#pragma once

// Small parts that a kind of any folder may play, beside whatever it derives from.
namespace sorvane {

// Told how the attempt at a level is going.
class LevelListener {
public:
    virtual ~LevelListener() = default;
    virtual void on_hero_emerging() {}
    virtual void on_goal_reached() {}
};

// Stays awake under the pause menu.
class RunsWhilePaused {
public:
    virtual ~RunsWhilePaused() = default;
};

// A mover that may wait to be started.
class Startable {
public:
    virtual ~Startable() = default;
    virtual void start_path() = 0;
    // Whether a movement trigger starts it even when the trigger names another kind.
    virtual bool starts_with_every_trigger() const { return false; }
};

// The on-screen steering pad of a phone.
class SteeringPad {
public:
    virtual ~SteeringPad() = default;
    // The view x that parts a touch for left from a touch for right.
    virtual double split_x() const = 0;
};

} // namespace sorvane
