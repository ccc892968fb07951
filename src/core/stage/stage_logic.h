#pragma once

#include "core/actor.h"
#include "core/freeze.h"
#include "core/roles/listeners.h"
#include "core/stage/level_clock.h"

namespace sorvane {

// The controller of one attempt at a level: it sets the stage, brings on the hero, pauses, and keeps the
// records.
class StageLogic final : public Actor, public RunsWhilePaused {
public:
    static constexpr std::string_view name = "stage_logic";

    void on_create() override;
    void run_timers() override;
    void step() override;
    void before_draw() override;
    void draw(Canvas& canvas) const override;

    void record_star();
    void start_timer() { timer_on = true; }
    void stop_timer();
    std::string time_string() const { return clock.time_string(); }

    // The pause menu's two ways out. After `leave_in` the level stays frozen until the room changes.
    void resume_in(double frames) { resume_timer.arm(frames); }
    void leave_in(double frames) { leave_timer.arm(frames); }

private:
    void record_visit();
    void bring_on_hero();
    void tick_clock();
    void drop_leaf();
    void unlock_possum_mode();
    bool pause_pressed() const;

    Freeze pause{Freeze::Cause::pause};
    bool pause_menu_due = false;
    LevelClock clock;
    bool timer_on = false;

    Timer resume_timer;
    Timer clock_timer;
    Timer leaf_timer;
    Timer leave_timer;
};

} // namespace sorvane
