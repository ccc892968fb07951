/*
 * Checks a route's text and reads it one move at a time, wrapping at the end. `fault` and `next`
 * split the text through the same `move_at`, and `next` leans on the check: it looks up the letter
 * and the digits without testing them again.
 */
#include "movers/path/route.h"

#include <string_view>

namespace sorvane {
namespace {

// `next` casts a letter's index straight to a `Way`, so the two orders must change together.
constexpr std::string_view letters = "UDLRPT"; // in the order of Move::Way
constexpr char separator = '|';

std::string_view move_at(std::string_view route, std::size_t start) {
    // For the last move `find` gives npos, and `substr` cuts the overlong length down to what is
    // left.
    return route.substr(start, route.find(separator, start) - start);
}

bool well_formed(std::string_view move) {
    constexpr auto nowhere = std::string_view::npos;
    return move.size() > 1 && letters.find(move.front()) != nowhere &&
           move.find_first_not_of("0123456789", 1) == nowhere;
}

} // namespace

Vec2 Move::direction() const {
    switch (way) {
    case Way::up: return {0, -1};
    case Way::down: return {0, 1};
    case Way::left: return {-1, 0};
    case Way::right: return {1, 0};
    case Way::pause:
    case Way::thud: break;
    }
    return {};
}

std::string Route::fault() const {
    if (empty()) return {};
    // The `<=` lets a trailing separator yield an empty last move, which is reported; `next` would
    // otherwise take the front of an empty text.
    for (std::size_t start = 0; start <= path_string.size();) {
        const std::string_view move = move_at(path_string, start);
        if (!well_formed(move)) {
            return "in the route '" + path_string + "', '" + std::string(move) +
                   "' is not one of the letters " + std::string(letters) + " and a count";
        }
        start += move.size() + 1;
    }
    return {};
}

Move Route::next(int digits) {
    const std::string_view text = move_at(path_string, cursor_);
    cursor_ += text.size() + 1;
    // In "U4|P0" the cursor goes 0, 3, 6; 6 is past the size of 5, so it returns to 0.
    if (cursor_ > path_string.size()) cursor_ = 0;

    Move move{static_cast<Move::Way>(letters.find(text.front()))};
    // With two digits, "U123" counts 12 tiles.
    for (const char digit : text.substr(1, static_cast<std::size_t>(digits))) {
        move.count = move.count * 10 + (digit - '0');
    }
    return move;
}

} // namespace sorvane
