#pragma once

#include <array>

#include "mechanics/plain.h"

namespace sorvane {

// In the opening it pulls in at the stop, takes the children and tears off. Later it only honks there.
class Bus final : public Actor {
public:
    static constexpr std::string_view name = "bus";

    Bus();

    void on_create() override;
    void run_timers() override;
    void step() override;
    void end_step() override;
    void on_remove() override;

    // However many get on, five faces come up at the windows.
    void take_passenger();

private:
    enum class Gear : std::uint8_t { arriving, passing, braking, skidding, leaving };

    void reach_stop();
    void call_children();
    void show_passenger();
    void skid();
    void pull_away();
    void drive_off();
    void throw_dirt();
    void puff_exhaust();
    void set_engine_gain();

    Gear gear = Gear::arriving;
    bool empty = false;
    std::array<Ref<Ornament>, 5> passengers;
    std::size_t passengers_shown = 0;
    Timer door_timer;
    Timer passenger_timer;
    Timer pull_away_timer;
    Timer dirt_timer;
    Timer exhaust_timer;
    Timer engine_timer;
};

// The same bus, after it has met a cactus.
class BusCrashed final : public Actor {
public:
    static constexpr std::string_view name = "bus_crashed";

    BusCrashed();

    void on_create() override { smoke_timer.arm(18); }
    void run_timers() override;

private:
    Timer smoke_timer;
};

} // namespace sorvane
