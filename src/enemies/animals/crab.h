#pragma once

#include "enemies/animals/stroller.h"

namespace sorvane {

// Starts at the sight of the hero, digs itself in, and comes up again when he is well away.
class Crab final : public Stroller {
public:
    static constexpr std::string_view name = "crab";

    Crab();

    void on_create() override;
    void run_timers() override;
    void step() override;

    enum class Phase : std::uint8_t { out, starting, landing, digging, hidden, rising, settling };
    Phase phase = Phase::out;

private:
    void show_pose() override;
    void begin(Phase next, double depth_in_ground, Motion motion, double frames);
    void end_phase();
    void emerge();

    double start_y = 0;
    Timer phase_timer;
};

} // namespace sorvane
