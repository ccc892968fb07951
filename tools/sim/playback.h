#pragma once

#include "platform/services/system.h"
#include "sim/inputs.h"

namespace sorvane {
struct StandIns;
}

namespace sorvane::sim {

bool is_console(OperatingSystem system);

// Deals out inputs frame by frame, and makes their events happen to the stand-ins.
// A console starts with pad 0 plugged in; any pad is plugged in by using it, and stays so.
class Playback {
public:
    Playback(Inputs inputs, StandIns& stand_ins);

    bool finished() const { return frames_left_ == 0; }
    // After the end nothing is held.
    InputFrame next();

private:
    void start(const Stretch& stretch);
    void happen(ConsoleEvent event);
    void set_plugged(int pad, bool plugged);

    Inputs inputs_;
    StandIns& stand_ins_;
    long long frames_left_ = 0;
    std::size_t next_stretch_ = 0;
    int left_of_stretch_ = 0;
    InputFrame held_;
    std::array<bool, pad_slots> plugged_{};
};

} // namespace sorvane::sim
