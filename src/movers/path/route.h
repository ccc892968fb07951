#pragma once

#include <cstdint>
#include <string>

#include "platform/geometry.h"

namespace sorvane {

// One entry of a route: so many tiles one way, or a rest.
struct Move {
    enum class Way : std::uint8_t { up, down, left, right, pause, thud };

    Way way = Way::pause;
    int count = 0;

    bool travels() const { return way != Way::pause && way != Way::thud; }
    Vec2 direction() const;
};

// A route such as "U4|P0|D4|P0", and how far along it a mover is. "empty" and "0" are no route.
class Route {
public:
    bool empty() const { return path_string == "empty" || path_string == "0"; }
    // What is wrong with the text, if anything. Only a sound route may be walked.
    std::string fault() const;

    // The next move, read from the leading digits of its count. The first follows the last.
    Move next(int digits);
    bool at_start() const { return cursor_ == 0; }

    std::string path_string = "empty";

private:
    std::size_t cursor_ = 0;
};

} // namespace sorvane
