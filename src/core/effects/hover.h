#pragma once

#include "platform/world/instance.h"

namespace sorvane {

// The idle bob of a floating thing: down by a distance, up again, and so on.
class Hover {
public:
    explicit Hover(double distance, double period = 30, double move_frames = 24)
        : hover_distance_(distance), period_(period), move_frames_(move_frames) {}

    void start_in(double frames = 1) { timer_.arm(frames); }
    // A move that is under way still ends.
    void stop() { timer_.cancel(); }

    // From the owner's `run_timers`.
    void run(Instance& owner) {
        if (!owner.due(timer_)) return;
        owner.tween(Property::y, owner.y + (up_ ? -hover_distance_ : hover_distance_),
                    {move_frames_, Ease::in_out_quad});
        up_ = !up_;
        timer_.arm(period_);
    }

private:
    double hover_distance_;
    double period_;
    double move_frames_;
    bool up_ = false;
    Timer timer_;
};

} // namespace sorvane
