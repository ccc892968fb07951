#pragma once

#include "enemies/hoppers/hopper.h"

namespace sorvane {

// Crouches, leaps high and comes down with a thud or a splash.
class PizzaPunk final : public Hopper {
public:
    static constexpr std::string_view name = "pizza_punk";

    PizzaPunk();

    void tunables(Tunables& list) override;
    void on_create() override;
    void run_timers() override;
    void step() override;

    bool straight_up = true; // otherwise every leap goes to the right
    bool splash = false;

private:
    void crouch();
    void land();
    void kick_up_dust();
    void kick_up_water();

    Timer crouch_timer;
    Timer stretch_timer;
    Timer leap_timer;
};

} // namespace sorvane
