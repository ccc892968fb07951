#pragma once

#include "bosses/boss.h"

namespace sorvane {

class OpeningBlock;

// A boss that keeps to a floor line, is thrown up by a hit, and recovers when it lands.
// Its `step` calls `keep_to_floor`, then one of the two forms of gravity.
class WalkingBoss : public Boss {
public:
    void on_create() override;
    void run_timers() override;

protected:
    WalkingBoss(const BossTraits& row, const Sprite& sprite, const SpritePair& walking)
        : Boss(row, sprite), walk(&walking) {}

    // After the thud that ends a hit. A `dead` boss leaves its remains here.
    virtual void on_hurt_landing() {}
    // Whether its arena's holes are made of such blocks: button blocks, by default.
    virtual bool is_trapdoor(const OpeningBlock& block) const;

    void keep_to_floor();
    // Its two probes, for a boss that lands in a way of its own.
    bool meets_floor_tiles() const;
    bool settles_on_wall();
    // Gravity for a boss that never goes below its floor line,
    void fall_to_floor_line();
    // and for one that leaves it only through a hole.
    void fall_through_hole();
    // Drops it into an open hole that it stands over, and closes the holes when it is thrown back out.
    void mind_holes(const SpritePair& teetering, const SpritePair& dropping);

    Side facing = Side::left;
    double starting_y = 0;
    double gravity_speed = 48; // the limit of its fall
    bool on_ground = true;
    bool falling = false; // into a hole, until it has landed again
    bool no_gravity = false;

private:
    void land();
    void recover();
    bool has_come_to(double hole_x) const;
    void teeter(const SpritePair& teetering, const SpritePair& dropping);

    const SpritePair* walk;
    const SpritePair* drop_pose = nullptr;
    double stride_start = 0; // its x a frame ago
    int ground_amnesty = 0;
    Timer pose_timer;
    Timer drop_timer;
};

} // namespace sorvane
