#pragma once

#include "mechanics/switches/floor_button.h"

namespace sorvane {

// A part of an arena that the boss buttons set off.
class BossTrap {
public:
    virtual ~BossTrap() = default;
    // It answers the buttons whose `boss` is this number.
    virtual int boss_number() const = 0;
    virtual void set_off(int button_number) = 0;
};

// The hero's one weapon in most arenas. A complete set fires its boss's traps and sinks; another rises.
class BossButton final : public FloorButton {
public:
    static constexpr std::string_view name = "boss_button";

    BossButton();

    void tunables(Tunables& list) override;
    void run_timers() override;
    void contacts() override;

    // It is live once it has come up.
    void rise();
    // At the boss's defeat: it sinks for good.
    void retire();

    bool left = false;    // it serves while the hot dog stands at the left
    bool disable = false; // while a boss is down a hole

private:
    void on_set_locked() override;
    void fire_traps();
    void rearm_buttons();
    void sink(double frames);

    int boss = 1;
    Timer reveal_timer;
};

} // namespace sorvane
