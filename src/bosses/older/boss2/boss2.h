#pragma once

#include "bosses/older/hopping_boss.h"

namespace sorvane {

// Dame Wobble, a jelly. The arena's cannons shoot her out of the air.
class Boss2 final : public HoppingBoss {
public:
    static constexpr std::string_view name = "boss2";

    Boss2();

    void run_timers() override;
    void step() override;
    void contacts() override;

private:
    void on_landing() override;
    void on_dead_landing() override;

    bool can_make_noise = false; // the landing that starts the fight is silent
    Timer hang_timer;
    Timer spin_timer;
};

// A puddle of jelly: a wall from the side, and a pad from above.
class Boss2Dead final : public Actor, public Barrier {
public:
    static constexpr std::string_view name = "boss2_dead";

    Boss2Dead();

    void on_create() override;
    void run_timers() override;
    void step() override;

private:
    Timer key_timer;
    Timer spring_timer;
};

} // namespace sorvane
