#pragma once

#include "cutscenes/older/spotlight/sleeping_tovrik.h"

namespace sorvane {

// A way into the title on a dark stage: the lights come on, and the hero wakes, jumps and drops out of sight.
class Intro final : public Actor {
public:
    static constexpr std::string_view name = "intro";

    void on_create() override;
    void run_timers() override;
    void read_input() override;
    void step() override;

    void skip_intro();

private:
    void switch_lights_on();
    void switch_lights_off();

    bool can_skip = false;
    Ref<SleepingTovrik> dude;
    Timer unblock_timer;
    Timer lights_on_timer;
    Timer wake_timer;
    Timer lights_off_timer;
    Timer title_timer;
};

} // namespace sorvane
