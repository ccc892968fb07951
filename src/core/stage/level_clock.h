#pragma once

#include <initializer_list>
#include <string>

namespace sorvane {

// Each part in two digits, joined by colons.
std::string clock_text(std::initializer_list<int> parts);

// The running time of timer mode. It counts in tenths of a second.
class LevelClock {
public:
    static constexpr int frames_per_tick = 6;

    void tick() { total_in_hundreths_ += 10; }

    int total_in_hundreths() const { return total_in_hundreths_; }
    // Minutes, seconds and hundredths, as in "01:07:30". It stops at ten minutes, though the total counts on.
    std::string time_string() const;

private:
    int total_in_hundreths_ = 0;
};

} // namespace sorvane
