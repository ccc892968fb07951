#pragma once

#include "core/actor.h"
#include "core/freeze.h"

namespace sorvane {

// Holds the moment of the hero's death for half a second, while the camera shakes and the flash fades.
class DeathPause final : public Actor {
public:
    static constexpr std::string_view name = "death_pause";

    void on_create() override;
    void run_timers() override;
    void before_draw() override;
    void draw(Canvas& canvas) const override { freeze.draw(canvas, view_corner()); }

private:
    Freeze freeze{Freeze::Cause::death};
    Timer end_timer;
    Timer dust_timer;
};

} // namespace sorvane
