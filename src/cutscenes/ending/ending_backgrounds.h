#pragma once

#include "core/actor.h"

namespace sorvane {

// Eight views of the water, from the deep up to the sky. Each fades away in turn and leaves the next.
class EndingBackgrounds final : public Actor {
public:
    static constexpr std::string_view name = "ending_bg";

    EndingBackgrounds(int fades, double frames_each) : fade_limit(fades), fade_frames(frames_each) {}

    void on_create() override { fade_timer.arm(fade_frames); }
    void run_timers() override;
    void draw(Canvas& canvas) const override;

private:
    int fade_limit;
    double fade_frames;
    int fade_count = 0;
    Timer fade_timer;
};

} // namespace sorvane
