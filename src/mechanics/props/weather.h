/*
 * Weather that runs itself once created: timers change the speed of what falls, a generator feeds
 * in leaves, and the planets are placed afresh before drawing.
 */
#pragma once

#include "mechanics/generator.h"

namespace sorvane {

// Sways from side to side as it falls.
class Leaf final : public Actor {
public:
    static constexpr std::string_view name = "leaf";

    Leaf();

    void on_create() override;
    void run_timers() override;

private:
    // The side it is being pushed to; for a while after a turn it may still move the other way.
    Side drift = Side::left;
    Timer drift_timer;
    Timer turn_timer;
};

// Each time it is due, it lets a leaf go with a chance of one in three.
class LeafGenerator final : public Generator {
public:
    static constexpr std::string_view name = "leaf_generator";

    LeafGenerator() : Generator(2) {}

    void on_create() override { start_in(seconds(frequency)); }

private:
    void spawn() override;
};

class SnowFlake final : public Actor {
public:
    static constexpr std::string_view name = "snow_flake";

    SnowFlake();

    void on_create() override;
    void run_timers() override;
    void step() override;

private:
    Timer wind_timer;
};

// Far planets, which keep to the middle of the view.
class SpacePlanets final : public Actor {
public:
    static constexpr std::string_view name = "space_planets";

    SpacePlanets();

    void before_draw() override { place_at(view_corner() + view_size() / 2); }
};

} // namespace sorvane
