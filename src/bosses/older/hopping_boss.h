#pragma once

#include "bosses/boss.h"
#include "bosses/landing.h"

namespace sorvane {

// A boss that hops to and fro between the arena's markers. Its only floor is the height it was placed at.
class HoppingBoss : public Boss {
public:
    struct Gait {
        const Sprite& waiting;
        SpritePair bouncing;
        const Sprite& turning;
        SpritePair turned; // for the rest of a hop in which it has turned
        SpritePair hurting;
        double speed;
        double hard_factor;
        double haste_per_hit;
        double right_margin = 0; // it turns this far before the right marker
    };

    void on_create() override;
    void run_timers() override;
    void step() override;

protected:
    HoppingBoss(const BossTraits& row, const Gait& way) : Boss(row, way.waiting), gait(&way) {}

    void on_fight_start() override { show(gait->bouncing.left); }
    virtual void on_landing() { thud_from_hop(*this); }
    // Every frame that it is at its floor line, beaten.
    virtual void on_dead_landing() = 0;

    // `take_hit`, after which it stops dead, and will hop faster.
    bool take_hastening_hit();
    void turn_round(double frames);
    void stop_hopping();

    Side facing = Side::left;
    double starting_y = 0;
    bool no_gravity = false;

private:
    // A trap can throw it up before the fight has begun, and it must come down again.
    bool under_way() const { return go || hurt; }
    void meet_floor_line();
    void land();
    bool at_marker() const;

    const Gait* gait;
    double walk_speed = 0;
    double boundary_left = 0;
    double boundary_right = 0;
    bool on_ground = false;
    Timer hop_timer;
    Timer turn_timer;
};

} // namespace sorvane
