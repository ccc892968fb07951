#pragma once

#include "bosses/gunner_boss.h"

namespace sorvane {

// The boss's torpedo tube, drawn again in front of a torpedo that is leaving it.
class Boss15Mask final : public Actor {
public:
    static constexpr std::string_view name = "boss15_mask";

    Boss15Mask();
};

// Lord Videra: drives to and fro, and stops to fire homing torpedoes. Only an explosion hurts him.
class Boss15 final : public GunnerBoss {
public:
    static constexpr std::string_view name = "boss15";

    Boss15();

    void on_create() override;
    void run_timers() override;
    void contacts() override;
    void end_step() override;
    void on_remove() override { discard(tube); }

private:
    double walk_speed() const override;
    void let_fly() override;
    void on_hurt_landing() override;

    void try_a_shot();
    void release_heart();
    bool battered() const;
    void smoke();
    void look_for_hero();

    Ref<Boss15Mask> tube;
    double left_shoot_boundary = 0;
    double right_shoot_boundary = 0;
    Timer smoke_timer;
    Timer look_timer;
    Timer aim_timer;
    Timer release_timer;
};

} // namespace sorvane
