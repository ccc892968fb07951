#pragma once

#include "enemies/shots/shot.h"

namespace sorvane {

// Sinks at an even speed, and goes off a moment after it lands.
class FlossBomb final : public Shot {
public:
    static constexpr std::string_view name = "floss_bomb";

    FlossBomb();

    void run_timers() override;
    void step() override;
    void contacts() override;

private:
    void light_fuse();
    void burst() override;

    Timer fuse_timer;
};

} // namespace sorvane
