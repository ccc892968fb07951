#pragma once

#include "bosses/older/charging_boss.h"

namespace sorvane {

// The racing taco. He revs, charges from one boundary into the other, and shakes it off. Anything deadly
// hurts him, which in his arena is a barrel from the crane.
class Boss6 final : public ChargingBoss {
public:
    static constexpr std::string_view name = "boss6";
    static constexpr int number = 6;

    Boss6();

    void on_create() override;
    void run_timers() override;
    void step() override;
    void contacts() override;

private:
    enum class Gear : std::uint8_t { neutral, revving, charging };

    void on_fight_start() override;
    void on_blow_survived() override;
    void on_defeat() override;
    void on_rebound(Side /*wall*/) override { gear = Gear::neutral; }

    void rev_up();
    void charge();
    void spin_wheels();
    void blow_exhaust();
    void come_round();

    Gear gear = Gear::neutral;
    int revs = 0; // frames since he began to rev
    Timer charge_timer;
    Timer recovery_timer;
    Timer exhaust_timer;
};

} // namespace sorvane
