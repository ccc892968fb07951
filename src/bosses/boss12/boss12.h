#pragma once

#include "bosses/boss.h"

namespace sorvane {

// The flying turtle of the desert. He follows the hero and drops bombs, which send the cacti up at him.
class Boss12 final : public Boss {
public:
    static constexpr std::string_view name = "boss12";

    Boss12();

    void on_create() override;
    void run_timers() override;
    void step() override;
    void contacts() override;

private:
    void on_fight_start() override;
    void on_blow_survived() override;
    void on_defeat() override;

    bool angry() const { return boss_health == 1; }
    bool past_boundary(Side side) const {
        return side == Side::left ? x < boundary_left : x > boundary_right;
    }
    double following_speed() const;
    double patrol_speed();
    void strike_pose();
    void drop_bomb();
    void laugh();
    void move_on();
    void recover();
    void fume();
    void pull_face(const Sprite& face);

    double boundary_left = 0;
    double boundary_right = 0;
    bool stopped = false; // to drop a bomb and gloat
    Side patrol = Side::right;
    Timer pose_timer;
    Timer bomb_timer;
    Timer laugh_timer;
    Timer composure_timer;
    Timer move_on_timer;
    Timer recovery_timer;
    Timer smoke_timer;
};

} // namespace sorvane
