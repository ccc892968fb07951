#pragma once

#include "core/actor.h"

namespace sorvane {

// The stroke of a trap that falls or shoots up: it gathers speed, stops dead, and glides back to its rest.
class Ram {
public:
    // A negative reach is upward.
    Ram(double reach, double frames_at_end) : reach_(reach), frames_at_end_(frames_at_end) {}

    void set_down(const Actor& owner) { rest_y_ = owner.y; }
    void launch() { driving_ = true; }
    // Ends the stroke early, at that height, and sends it straight back.
    void rebound(Actor& owner, double height);

    void run_timers(Actor& owner);
    // Tells whether it has just come to the end of its reach.
    bool step(Actor& owner);

    double rest_y() const { return rest_y_; }
    bool driving() const { return driving_; }
    bool at_rest() const { return !driving_ && !return_timer_.armed() && !rest_timer_.armed(); }

private:
    void stop_at(Actor& owner, double height);
    void glide_back(Actor& owner);

    double reach_;
    double frames_at_end_;
    double rest_y_ = 0;
    bool driving_ = false;
    Timer return_timer_;
    Timer rest_timer_;
};

} // namespace sorvane
