#pragma once

#include "core/actor.h"

namespace sorvane {

// The beaten bucket. He spins off to where the boulders go, drops in after them, and gives up the key.
class Boss9Dead final : public Actor {
public:
    static constexpr std::string_view name = "boss9_dead";

    Boss9Dead();

    void on_create() override;
    void run_timers() override;
    void step() override;
    void contacts() override;

    double starting_y = 0; // he keeps to this line until he is over the pit

private:
    double x_target = 0;
    Timer flash_timer;
};

} // namespace sorvane
