#pragma once

#include "platform/numbers.h"

namespace sorvane {

// A countdown in frames. A fractional count runs out on the next whole frame: 2.4 fires on the third.
class Timer {
public:
    // Replaces whatever was left. A count of 0 fires on the next frame; a negative one never does.
    void arm(double frames) { left_ = frames; }
    void cancel() { left_ = idle; }

    bool armed() const { return left_ >= 0; }
    double frames_left() const { return left_; }

    // Counts one frame, and tells whether that was the last.
    bool tick() {
        if (!armed()) return false;
        left_ -= 1;
        if (left_ > tolerance) return false;
        cancel();
        return true;
    }

private:
    static constexpr double idle = -1;

    double left_ = idle;
};

} // namespace sorvane
