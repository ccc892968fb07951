#pragma once

#include "core/roles/solidity.h"

namespace sorvane {

// Flies along a unit vector and bursts on the first thing in its way, other than the hero. Its origin is its
// centre.
class CannonBall final : public Hazard {
public:
    static constexpr std::string_view name = "cannon_ball";

    CannonBall(const Sprite& picture, Vec2 direction) : Hazard(picture), way(direction) {}

    void on_create() override;
    void run_timers() override;
    void step() override;

    void burst_ball();

private:
    bool terrain_ahead() const;
    bool object_ahead() const;

    Vec2 way;
    Timer smoke_timer;
};

} // namespace sorvane
