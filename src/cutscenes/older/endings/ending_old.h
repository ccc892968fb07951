#pragma once

#include "core/actor.h"

namespace sorvane {

// The first ending: a climb up a shaft whose walls fade from one world to the next, with the credits in a
// strip. Its own alpha is that of the pair of layers that is fading.
class EndingOld final : public Actor {
public:
    static constexpr std::string_view name = "ending_old";

    void on_create() override;
    void run_timers() override;
    void read_input() override;
    void before_draw() override;

private:
    void fade_next_pair();

    int layer1_number = 0;
    Timer fade_timer;
    Timer theme_timer;
};

} // namespace sorvane
