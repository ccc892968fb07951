#pragma once

#include "mechanics/plain.h"

namespace sorvane {

extern const PlainKind elevator_rope;
extern const PlainKind elevator_platform_clip;

class ElevatorPlatform final : public Platform {
public:
    static constexpr std::string_view name = "elevator_platform";

    ElevatorPlatform();

    void on_create() override;
    void step() override;
    void end_step() override;

    // Runs its rope up to the wheel at that place.
    void hang_from(Vec2 wheel);

    bool weighed_down = false;

private:
    Ref<Ornament> rope;
    Ref<Ornament> clip;
};

// Two platforms on one rope: the one he stands on sinks, and the other rises. Nothing levels them again.
class Elevator final : public Actor {
public:
    static constexpr std::string_view name = "elevator";

    Elevator();

    void tunables(Tunables& list) override { list.add("length", length); }
    void on_create() override;
    void run_timers() override;
    void step() override;

private:
    double min_height() const { return y + sprite_height(); }
    double max_height() const { return min_height() + length; }

    ElevatorPlatform& hang_platform(double rope_x);
    void haul(ElevatorPlatform& sinking, ElevatorPlatform& rising) const;
    void halt(ElevatorPlatform& platform) const;

    double length = 140;
    Ref<ElevatorPlatform> left_platform;
    Ref<ElevatorPlatform> right_platform;
    Timer haul_timer;
};

} // namespace sorvane
