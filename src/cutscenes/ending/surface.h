#pragma once

#include "cutscenes/actors/surprise.h"

namespace sorvane {

// Its top is the water line, and the view stops with its own bottom edge on the marker's.
class EndingWater final : public Marker {
public:
    static constexpr std::string_view name = "ending_water";
};

// The hero, waiting just under the surface.
class EndingExitTovrik final : public Actor {
public:
    static constexpr std::string_view name = "ending_exit_tovrik";

    EndingExitTovrik();

    void run_timers() override;

    void pop_out_of_water();
    void look_up_in(double frames) { look_timer.arm(frames); }

private:
    Surprise surprise;
    Timer look_timer;
    Timer calm_timer;
};

// A child, likewise.
class EndingExitBaby final : public Actor {
public:
    static constexpr std::string_view name = "ending_exit_baby";

    EndingExitBaby();

    void tunables(Tunables& list) override;
    void on_create() override;
    void run_timers() override;

    void pop_out_of_water() { pop_timer.arm(seconds(0.1 + delay)); }

private:
    int type = 1;
    bool left = true;
    double delay = 0;
    Timer pop_timer;
};

} // namespace sorvane
