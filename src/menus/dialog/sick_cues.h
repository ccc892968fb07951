#pragma once

#include "core/actor.h"

namespace sorvane {

// What the sick child does in place of talking: one outburst in its first turn, and one in its second.
class SickCues {
public:
    // For each character that it types.
    void on_reveal(Actor& box);
    void on_turn_end() { outburst_due_ = outbursts_ < 2; }
    void run_timers(Actor& box);

    bool puke() const { return puke_; }

private:
    void rumble(Actor& box);

    int outbursts_ = 0;
    bool outburst_due_ = true;
    bool puke_ = false;
    Timer rumble_timer_;
};

} // namespace sorvane
