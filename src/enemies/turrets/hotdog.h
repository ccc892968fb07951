#pragma once

#include "core/roles/solidity.h"

namespace sorvane {

// Stays put, and every few seconds jumps and lets its sausage fly.
class HorridHotdog final : public Hazard {
public:
    static constexpr std::string_view name = "horrid_hotdog";

    HorridHotdog();

    void tunables(Tunables& list) override;
    void on_create() override;
    void run_timers() override;
    void step() override;

    double frequency = 4; // seconds between shots
    bool left = true;

private:
    void jump();
    void shoot();

    Timer jump_timer;
    Timer sound_timer;
};

} // namespace sorvane
