#pragma once

#include "core/actor.h"
#include "core/effects/hover.h"

namespace sorvane {

// Roravu comes for everybody, with a ladder that reaches down to the water.
class Helicopter final : public Actor {
public:
    static constexpr std::string_view name = "helicopter";

    Helicopter();

    void on_create() override;
    void run_timers() override;
    void draw(Canvas& canvas) const override;

    // And hovers there.
    void descend_to(double height);

private:
    Hover hover{32, 48, 42};
    Timer gain_timer;
};

} // namespace sorvane
