#pragma once

#include <functional>
#include <optional>
#include <string>

namespace sorvane::sim {

struct Mishap {
    long long frame = 0;
    std::string what;
};

// Plays one frame, and says what is wrong after it, if anything.
using FramePlayer = std::function<std::optional<std::string>()>;

// Plays up to `frames` frames in a process of its own, so that a crash or a frame that does not end is a
// finding like any other.
std::optional<Mishap> run_trial(long long frames, const FramePlayer& play_frame,
                                unsigned seconds_per_frame = 5);

} // namespace sorvane::sim
