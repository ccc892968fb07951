#pragma once

#include "core/actor.h"

namespace sorvane {

// A harmless animal that potters about within two tiles of its spot, until the hero scares it.
class Stroller : public Actor {
public:
    void on_create() override { stroll_timer.arm(90); }
    void run_timers() override;
    void step() override;
    void contacts() override;

    bool scared = false;

protected:
    Stroller(const Sprite& picture, double frames_between_strolls)
        : Actor(picture), period(frames_between_strolls) {}

    static constexpr double scare_distance = 90;

    // Shows the picture for its `facing` and for whether it is `moving`.
    virtual void show_pose() = 0;

    Side facing = Side::left;
    bool moving = false;

private:
    void stroll();

    double period;
    int distance = 0; // in tiles, to the right of its spot
    bool falling = false;
    Timer stroll_timer;
    Timer halt_timer;
};

// Makes a mouse or a crab hop off and fall through everything.
class MouseFall final : public Marker {
public:
    static constexpr std::string_view name = "mouse_fall";
};

// Removes a mouse or a crab.
class MouseEnd final : public Marker {
public:
    static constexpr std::string_view name = "mouse_end";
};

} // namespace sorvane
