#include "core/stage/level_clock.h"

#include <algorithm>

namespace sorvane {
namespace {

constexpr int per_second = 100;
constexpr int per_minute = 60 * per_second;

std::string two_digits(int number) {
    return {static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10)};
}

} // namespace

std::string LevelClock::time_string() const {
    const int shown = std::min(total_in_hundreths_, 10 * per_minute);
    return two_digits(shown / per_minute) + ':' + two_digits(shown % per_minute / per_second) + ':' +
           two_digits(shown % per_second);
}

} // namespace sorvane
