#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace sorvane {

// Deals out 60 frames a second whatever the display's rate. A frame that is less than one period late keeps
// its place, so a display near 60 Hz that holds up every frame a little still gets one step for each picture.
class FrameClock {
public:
    using Time = std::chrono::steady_clock::time_point;

    static constexpr std::chrono::nanoseconds period{1'000'000'000 / 60};
    // Time lost beyond this is let go, so that the game never races after a stall.
    static constexpr int most_frames_at_once = 3;

    explicit FrameClock(Time start) : next_(start) {}

    Time next_frame() const { return next_; }

    int take_due_frames(Time now) {
        if (now < next_) return 0;
        const std::int64_t due = 1 + (now - next_) / period;
        next_ = due > most_frames_at_once ? now + period : next_ + due * period;
        return static_cast<int>(std::min<std::int64_t>(due, most_frames_at_once));
    }

private:
    Time next_;
};

} // namespace sorvane
