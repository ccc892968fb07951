#pragma once

#include "core/roles/solidity.h"

namespace sorvane {

// The unseen wall of a solid timer block. A room may mark it like a button block, though nothing reads that.
class TimerBlockSolid final : public Wall {
public:
    static constexpr std::string_view name = "timer_block_solid";

    TimerBlockSolid();

    void tunables(Tunables& list) override {
        list.ignore<int>("button_number");
        list.ignore<bool>("boss_hole_sensor");
    }
};

// The inside of a solid timer block, which crushes whoever it closes on.
class TimerBlockKill final : public Hazard {
public:
    static constexpr std::string_view name = "timer_block_kill";

    TimerBlockKill();
};

// Solid for a spell of ticks that come ever faster; reversed, open for that spell.
class TimerBlock final : public Actor {
public:
    static constexpr std::string_view name = "timer_block";

    TimerBlock();

    void tunables(Tunables& list) override;
    void on_create() override;
    void run_timers() override;

    int channel() const { return button_number; }
    void start_ticking();

    bool make_sound = false;

private:
    void tick();
    void end_spell();
    void set_solid(bool closed);

    bool reverse = false;
    int button_number = 0;

    bool go = false;
    bool tock = false;
    double wait = 0; // seconds from one tick to the next
    Timer tick_timer;
    Timer flash_timer;
    Ref<Wall> tb_solid;
    Ref<Hazard> tb_kill;
};

} // namespace sorvane
