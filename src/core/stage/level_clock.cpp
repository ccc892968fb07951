/*
 * Adds up the time of a timed attempt in hundredths of a second and turns it into text.
 */
#include "core/stage/level_clock.h"

#include <algorithm>

namespace sorvane {
namespace {

constexpr int per_second = 100;
constexpr int per_minute = 60 * per_second;

} // namespace

std::string clock_text(std::initializer_list<int> parts) {
    std::string text;
    for (const int part : parts) {
        if (!text.empty()) text += ':';
        text += (part < 10 ? "0" : "") + std::to_string(part);
    }
    return text;
}

std::string LevelClock::time_string() const {
    // 12340 gives 2 minutes, 3 seconds and 40 hundredths, "02:03:40"; 60000 and above give
    // "10:00:00".
    const int shown = std::min(total_in_hundreths_, 10 * per_minute);
    return clock_text({shown / per_minute, shown % per_minute / per_second, shown % per_second});
}

} // namespace sorvane
