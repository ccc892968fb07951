#pragma once

#include <optional>

#include "bosses/older/revodezezad/footsteps.h"
#include "core/roles/goal.h"
#include "menus/dialog/talker.h"

namespace sorvane {

// A goal in place of a child: the reformed villain, who carries the hero off through a brick wall.
class ExitRevodezezad final : public Goal, public Talker {
public:
    static constexpr std::string_view name = "exit_revodezezad";

    ExitRevodezezad();

    void run_timers() override;
    void step() override;
    void end_step() override;

    double middle() const override { return x + 16; }
    void talk_in(double frames) override { talk_timer.arm(frames); }
    void continue_after_dialog() override { request_exit_ride(); }

private:
    void talk();
    void request_exit_ride();
    void pick_up(Tovrik& rider);
    void seat(Tovrik& rider);
    void set_off(Tovrik& rider);
    void smash_brick_wall();

    std::optional<double> exitburg_wall_x; // until it is smashed
    bool attached = false;                 // the hero does the moving, and this keeps under him
    Footsteps footsteps;
    Timer talk_timer;
    Timer pick_up_timer;
    Timer seat_timer;
    Timer set_off_timer;
    Timer leave_timer;
};

} // namespace sorvane
