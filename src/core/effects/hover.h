#pragma once

#include "platform/world/instance.h"

namespace sorvane {

// The idle bob of a floating thing: down by a distance, up again, and so on.
class Hover {
public:
    explicit Hover(double distance, double period = 30, double move_frames = 24)
        : hover_distance_(distance), period_(period), move_frames_(move_frames) {}

    // Bobs along x instead, to the right first.
    static Hover sideways(double distance, double period = 30, double move_frames = 24) {
        Hover hover(distance, period, move_frames);
        hover.axis_ = Property::x;
        return hover;
    }

    void start_in(double frames = 1) { timer_.arm(frames); }
    // A move that is under way still ends.
    void stop() { timer_.cancel(); }

    // From the owner's `run_timers`.
    void run(Instance& owner) {
        if (!owner.due(timer_)) return;
        const double from = axis_ == Property::x ? owner.x : owner.y;
        owner.tween(axis_, from + (up_ ? -hover_distance_ : hover_distance_),
                    {move_frames_, Ease::in_out_quad});
        up_ = !up_;
        timer_.arm(period_);
    }

private:
    double hover_distance_;
    double period_;
    double move_frames_;
    Property axis_ = Property::y;
    bool up_ = false;
    Timer timer_;
};

} // namespace sorvane
