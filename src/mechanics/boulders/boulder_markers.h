#pragma once

#include "core/actor.h"

namespace sorvane {

// Halts boulders at its middle: those that come from the right, or with `left` those that come from the left.
class BoulderStop final : public Actor {
public:
    static constexpr std::string_view name = "boulder_stop";

    BoulderStop();

    void tunables(Tunables& list) override { list.add("left", left); }
    void contacts() override;

private:
    bool left = false;
};

class BoulderKill final : public Marker {
public:
    static constexpr std::string_view name = "boulder_kill";

    void contacts() override;
};

// Laid along the surface of a pool that boulders fall into.
class BoulderSplash final : public Marker {
public:
    static constexpr std::string_view name = "boulder_splash";

    void contacts() override;

private:
    bool on_boulder = false;
};

// Pebbles that hop when a boulder lands, the higher the nearer it is.
class BounceStones final : public Actor {
public:
    static constexpr std::string_view name = "bounce_stones";

    BounceStones();

    void on_create() override { start_y = y; }
    void step() override;

    void hop_up(double distance);

private:
    double start_y = 0;
    bool hopping = false;
};

} // namespace sorvane
