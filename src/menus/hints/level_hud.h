#pragma once

#include "core/actor.h"
#include "core/roles/listeners.h"

// The small things that a level pins to its view.
namespace sorvane {

// The keys of a PC, until the hero jumps out of the ground.
class KeyboardHint final : public Actor, public LevelListener {
public:
    static constexpr std::string_view name = "keyboard_hint";

    KeyboardHint();

    void run_timers() override { appear_timer.tick(); }
    void end_step() override;
    void on_hero_emerging() override { remove(); }

private:
    Timer appear_timer;
};

// A phone's way to pause.
class PauseButton final : public Actor, public LevelListener {
public:
    static constexpr std::string_view name = "pause_button";

    PauseButton();

    void run_timers() override;
    void step() override;
    void end_step() override;
    void on_goal_reached() override;

private:
    Timer appear_timer;
};

// The running time of timer mode. It sticks out of the view's left edge just far enough for its text.
class TimerBanner final : public Actor {
public:
    static constexpr std::string_view name = "timer_banner";

    TimerBanner();

    void tunables(Tunables& list) override { list.ignore<int>("level"); }
    void end_step() override;
    void draw(Canvas& canvas) const override;

    std::string time_string = "00:00:00";
};

} // namespace sorvane
