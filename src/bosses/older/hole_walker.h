#pragma once

#include "bosses/walking_boss.h"

namespace sorvane {

// A boss that walks from wall to wall and is beaten by dropping it into a deadly pit, which throws it back
// out.
class HoleWalker : public WalkingBoss {
public:
    struct Looks {
        const Sprite& waiting;
        SpritePair walking;
        const Sprite& turning;
        SpritePair teetering;
        SpritePair dropping;
    };

    void run_timers() override;
    void step() override;
    void contacts() override;

protected:
    HoleWalker(const BossTraits& row, const Looks& pictures)
        : WalkingBoss(row, pictures.waiting, pictures.walking), looks(&pictures) {}

    void on_fight_start() override { show(looks->walking.left); }
    // Back from the pit with health left. Without any it gets `on_defeat` instead, and is removed.
    virtual void on_recovery() {}

    double walk_speed = units(12);

private:
    void on_hurt_landing() final;
    void pace();

    const Looks* looks;
    Timer turn_timer;
};

} // namespace sorvane
