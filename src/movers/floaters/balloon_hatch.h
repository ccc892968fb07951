/*
 * A solid wall that launches balloons for the buttons that share its channel number.
 */
#pragma once

#include "core/roles/solidity.h"
#include "mechanics/roles.h"

namespace sorvane {

// Shoots a balloon upward when its timer buttons are pressed.
class BalloonHatch final : public Wall, public BalloonLauncher {
public:
    static constexpr std::string_view name = "balloon_hatch";

    BalloonHatch();

    void tunables(Tunables& list) override;
    void on_create() override;
    void run_timers() override { busy_timer.tick(); }
    void step() override;

    int channel() const override { return button_number; }
    void shoot_balloon() override;

private:
    double balloon_speed = -10;
    int button_number = 0;
    // Armed by each shot. `run_timers` has to tick it, or the hatch would refuse every shot after
    // the first.
    Timer busy_timer;
};

} // namespace sorvane
