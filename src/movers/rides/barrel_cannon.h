#pragma once

#include <array>

#include "core/roles/holds.h"
#include "mechanics/plain.h"
#include "movers/path/on_path.h"

namespace sorvane {

class CannonSensor final : public BarrelSensor {
public:
    static constexpr std::string_view name = "cannon_sensor";

    CannonSensor();
};

// The hero jumps in and is fired out. Going in and out is his own doing; the barrel turns and travels.
class BarrelCannon final : public OnPath<Barrel> {
public:
    static constexpr std::string_view name = "barrel_cannon";
    static const PlainKind light;
    static const PlainKind arrow;

    BarrelCannon();

    void tunables(Tunables& list) override;
    void on_create() override;
    void run_timers() override;
    void step() override;
    void end_step() override;

    void take_hero() override;
    void recoil() override;

private:
    double resting_angle() const { return -starting_angle; }
    void turn_a_notch();
    void spring_back();

    int starting_angle = 0; // clockwise from straight up
    int turn_speed = 0;
    int flip_distance = 180;
    bool p_rotate = false;
    double p_rotate_delay = 0.8;
    double p_rotate_angle = 90;

    std::array<Ref<Actor>, 3> parts; // its sensor, light and arrow
    Timer spring_back_timer;
    Timer notch_timer;
};

} // namespace sorvane
