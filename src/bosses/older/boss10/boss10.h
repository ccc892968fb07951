#pragma once

#include "bosses/boss.h"
#include "enemies/shots/shot.h"

namespace sorvane {

// The admiral in his flying bowl. He bounces about between four boundaries, faster after every hit, and halts
// to spit out two of his crew. Anything else that is deadly hurts him: in his arena, a rocket.
class Boss10 final : public Boss {
public:
    static constexpr std::string_view name = "boss10";
    static constexpr int number = 10;

    Boss10();

    void on_create() override;
    void run_timers() override;
    void step() override;
    void contacts() override;

private:
    void on_fight_start() override { glide({-1, -1}); }

    void measure_airspace();
    // Along the diagonal with these signs.
    void glide(Vec2 way);
    void bounce_off_boundaries();
    void mind_picture();
    bool spitting() const { return pose_timer.armed() || spit_timer.armed() || resume_timer.armed(); }
    void consider_spitting(bool busy);
    void spit();
    void reel();
    void recover();
    void smash();

    // The least and the most that his position may be.
    Vec2 near_corner;
    Vec2 far_corner;
    double walk_speed = 0;
    Vec2 saved_velocity; // while he halts to spit
    Side facing = Side::left;
    Timer whim_timer;
    Timer pose_timer;
    Timer spit_timer;
    Timer resume_timer;
    Timer turn_timer;
    Timer recovery_timer;
};

// Bounces along the floor until it meets a wall.
class Boss10Fish final : public Shot {
public:
    static constexpr std::string_view name = "boss10_fish";

    explicit Boss10Fish(Side to = Side::left);

    void step() override;

    void burst_quietly();

private:
    Side way;
};

} // namespace sorvane
