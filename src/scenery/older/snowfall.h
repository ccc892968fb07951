#pragma once

#include "core/actor.h"

namespace sorvane {

// The weather of a snow stage: flakes from above the view, in a wind that slowly turns.
class Snowfall final : public Actor {
public:
    static constexpr std::string_view name = "snowfall";

    void on_create() override;
    void run_timers() override;

    int snow_speed = 0; // of the wind, which the flakes take up

private:
    void turn_wind();
    void drop_flake();

    Timer flurry_timer;
};

} // namespace sorvane
