#pragma once

#include "core/actor.h"

namespace sorvane {

// The slow pulse of sunlight under water. Its x is the light level in percent.
class SeaLightFade final : public Actor {
public:
    static constexpr std::string_view name = "sea_light_fade";

    void on_create() override;
    void run_timers() override;

    // The alpha of whatever it lights: 0 until the first pulse, then between 0.4 and 1.
    double light() const { return x / 100; }

private:
    void swing();

    bool brightening = false;
    Timer swing_timer;
};

} // namespace sorvane
