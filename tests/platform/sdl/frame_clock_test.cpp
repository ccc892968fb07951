/*
 * Runs the frame clock on made-up times, with no real waiting, to check that it gives sixty frames
 * a second whatever the display's rate and drops the backlog of a long stall.
 */
#include "platform/sdl/frame_clock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sorvane {
namespace {

using namespace std::chrono_literals;

TEST(FrameClock, GivesSixtyEvenFramesASecondOnAnyDisplay) {
    constexpr double without_vsync = 1e6;
    for (const double hertz : {59.94, 60.0, 75.0, 144.0, without_vsync}) {
        const auto refresh = std::chrono::nanoseconds(std::llround(1e9 / hertz));
        FrameClock::Time now{};
        FrameClock clock(now);
        int frames = 0;
        int pictures = 0;
        for (; now < FrameClock::Time{10s}; ++pictures) {
            now = std::max(now, clock.next_frame());
            frames += clock.take_due_frames(now);
            now += 1ms + pictures % 3 * 1ms;                   // uneven work
            // Moves on to the next multiple of the refresh time; without vsync that is at most a
            // microsecond away.
            now += refresh - now.time_since_epoch() % refresh; // the wait for the display
        }
        EXPECT_NEAR(frames, 600, 1) << hertz;
        EXPECT_NEAR(pictures, frames, 1) << hertz;
    }
}

TEST(FrameClock, LetsAStallGo) {
    const FrameClock::Time start{};
    FrameClock clock(start);
    EXPECT_EQ(clock.take_due_frames(start + 5s), FrameClock::most_frames_at_once);
    EXPECT_EQ(clock.take_due_frames(start + 5s + 1ms), 0);
    // A frame lasts about 16.7 ms, so 17 ms after the stall one is due.
    EXPECT_EQ(clock.take_due_frames(start + 5s + 17ms), 1);
}

} // namespace
} // namespace sorvane
