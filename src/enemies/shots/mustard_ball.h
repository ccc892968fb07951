#pragma once

#include "enemies/shots/shot.h"

namespace sorvane {

// Flies level, leaving a trail, and bursts on terrain, walls and platforms.
class MustardBall final : public Shot {
public:
    static constexpr std::string_view name = "mustard_ball";

    explicit MustardBall(Side way = Side::left, double speed = units(20));

    void on_create() override;
    void run_timers() override;
    void step() override;

private:
    bool stopped_by_wall() const;
    void burst() override;

    Timer trail_timer;
};

} // namespace sorvane
