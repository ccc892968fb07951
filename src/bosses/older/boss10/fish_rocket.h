#pragma once

#include "bosses/boss_button.h"

namespace sorvane {

// Rises until it meets the admiral, the hero or a `rocket_stop`, and explodes there.
class FishRocket final : public Actor {
public:
    static constexpr std::string_view name = "fish_rocket";

    FishRocket();

    void on_create() override;
    void run_timers() override;
    void contacts() override;

private:
    Timer smoke_timer;
};

// Set into the floor. A button sends up a rocket from it.
class FishRocketHatch final : public Actor, public BossTrap {
public:
    static constexpr std::string_view name = "fish_rocket_hatch";

    FishRocketHatch();

    void run_timers() override;

    int boss_number() const override;
    void set_off(int /*button_number*/) override { launch_fish_rocket(); }

private:
    void launch_fish_rocket();

    Timer busy_timer;
    Timer steam_timer;
};

} // namespace sorvane
