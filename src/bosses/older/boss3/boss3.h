#pragma once

#include "bosses/boss.h"
#include "mechanics/plain.h"

namespace sorvane {

// Sergeant Salt, a carton of fries. He marches after the hero, who leads him under the crusher.
class Boss3 final : public Boss {
public:
    static constexpr std::string_view name = "boss3";

    Boss3();

    void on_create() override;
    void run_timers() override;
    void step() override;
    void contacts() override;

private:
    void on_fight_start() override;

    void march();
    void turn_round(double frames);
    void halt_and_turn();
    void get_crushed();
    void pop_back();

    Side facing = Side::left;
    double walk_speed = units(12);
    Timer look_timer;
    Timer turn_timer;
    Timer recovery_timer;
    Timer collapse_timer;
};

extern const PlainKind boss3_dead_back;

// The empty carton, with the spring that stood him up still inside.
class Boss3Dead final : public Actor {
public:
    static constexpr std::string_view name = "boss3_dead";

    Boss3Dead();

    void on_create() override;
    void run_timers() override;

private:
    Timer key_timer;
};

} // namespace sorvane
