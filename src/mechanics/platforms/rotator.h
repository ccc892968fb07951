#pragma once

#include "core/effects/speed_tracker.h"
#include "core/roles/solidity.h"
#include "mechanics/platforms/rotator_child.h"

namespace sorvane {

// The hub of a turning cross: four chains, with something at the end of each.
class Rotator final : public Actor {
public:
    static constexpr std::string_view name = "rotator";

    Rotator();

    void tunables(Tunables& list) override;
    std::string fault(const KindRegistry& kinds) const override;
    void on_create() override;

private:
    void hang(std::string_view kind, Vec2 offset, int at_depth);

    KindName object_to_rotate;
    int chain_length = 0;
    bool alternate_spikes = false;
    double rotate_speed = 0;
};

class RotatorChain final : public Actor, public RotatorArm {
public:
    static constexpr std::string_view name = "rotator_chain";

    RotatorChain();

    void join_rotator(const Actor& hub, double rotate_speed) override {
        orbit.join(*this, hub, rotate_speed);
    }
    void step() override { orbit.turn(*this); }

private:
    RotatorChild orbit;
};

class RotatorPlatform final : public Platform, public RotatorArm {
public:
    static constexpr std::string_view name = "rotator_platform";

    RotatorPlatform();

    void join_rotator(const Actor& hub, double rotate_speed) override;
    // It turns before anyone steps, so that its riders do not trail a frame behind.
    void run_timers() override;

private:
    void publish_place();

    RotatorChild orbit;
    SpeedTracker speed_tracker;
};

} // namespace sorvane
