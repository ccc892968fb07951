#pragma once

#include "bosses/walking_boss.h"

namespace sorvane {

// A boss that turns short of each wall, stops to shoot straight ahead, and hops when it is hit.
class GunnerBoss : public WalkingBoss {
public:
    struct Looks {
        const Sprite& waiting;
        SpritePair walking;
        SpritePair turning_to;
        SpritePair aiming;
        SpritePair firing;
        SpritePair jolted;
    };

    void run_timers() override;
    void step() override;

protected:
    GunnerBoss(const BossTraits& row, const Looks& pictures, double frames_to_reload)
        : WalkingBoss(row, pictures.waiting, pictures.walking), looks(&pictures),
          reload_frames(frames_to_reload) {}

    virtual double walk_speed() const = 0;
    // Makes the shot and its sound.
    virtual void let_fly() = 0;

    // Stops, and fires a moment later; unless it is busy with anything but walking.
    void aim();
    void turn_round();
    // Its hit. Nothing happens while it is still guarded from the last.
    void take_jolt();

private:
    void on_fight_start() override { show(looks->walking.left); }
    void drive();
    bool wall_ahead() const;
    void fire();

    const Looks* looks;
    double reload_frames;
    bool shooting = false;
    Timer guard_timer;
    Timer fire_timer;
    Timer reload_timer;
};

} // namespace sorvane
