#pragma once

#include "enemies/shots/shot.h"

namespace sorvane {

// A piece of a blown-up soda. It bounces for a second, and bursts on the next floor or on any wall.
class SodaBits final : public Shot {
public:
    static constexpr std::string_view name = "soda_bits";

    SodaBits();
    SodaBits(const Sprite& piece, Vec2 diagonal);

    void on_create() override;
    void run_timers() override { due(bounce_time); }
    void step() override;

private:
    void burst() override;

    double gravity_speed = 0; // each piece has a fall limit of its own
    Timer bounce_time;
};

} // namespace sorvane
