#pragma once

#include "bosses/boss_button.h"

// The machinery of the racing taco's track.
namespace sorvane {

// Harmless while it is carried. Let go, it falls through everything but the hero and the boss.
class Boss6Barrel final : public Actor {
public:
    static constexpr std::string_view name = "boss6_barrel";

    Boss6Barrel();

    void run_timers() override;
    void step() override;
    void contacts() override;

    void release_barrel() { can_fall = true; }

private:
    void detonate_barrel();

    bool can_fall = false;
    Timer fuse_timer;
};

// Carries a barrel to and fro under the ceiling, and drops it when a button is pressed.
class Boss6Crane final : public Actor, public BossTrap {
public:
    static constexpr std::string_view name = "boss6_crane";

    Boss6Crane();

    void on_create() override;
    void run_timers() override;
    void step() override;
    void end_step() override;
    void on_remove() override { discard(barrel); }

    int boss_number() const override;
    void set_off(int /*button_number*/) override { drop_barrel(); }

    void fetch_barrel();
    // It leaves for good, with whatever it carries.
    void lift_away();

private:
    void drop_barrel();
    void travel(Side way);
    double claw_x() const;

    double left_margin = 0;
    double right_margin = 0;
    Side heading = Side::left;
    Ref<Boss6Barrel> barrel;
    Timer fetch_timer;
    Timer grip_timer;
    Timer travel_timer;
    Timer gone_timer;
};

} // namespace sorvane
