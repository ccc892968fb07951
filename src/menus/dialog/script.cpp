/*
 * Cuts dialog text into turns, and turns into lines for the typewriter.
 */
#include "menus/dialog/script.h"

#include <algorithm>

namespace sorvane {

std::vector<std::string> split_turns(std::string_view dialog_text) {
    // Starting with one turn means that even empty text gives a turn, which DialogBox relies on to
    // count as going.
    std::vector<std::string> turns(1);
    for (const char letter : dialog_text) {
        if (letter == '|') {
            turns.emplace_back();
        } else {
            turns.back() += letter;
        }
    }
    return turns;
}

std::vector<std::string> wrap_lines(std::string_view turn, int line_limit) {
    const auto limit = static_cast<std::size_t>(std::max(line_limit, 1));
    std::vector<std::string> lines;
    while (turn.size() > limit) {
        // A space at the limit itself still counts, so "ab cd" with limit 2 gives "ab " and "cd".
        const std::size_t space = turn.rfind(' ', limit);
        const std::size_t length = space == std::string_view::npos ? limit : space + 1;
        lines.emplace_back(turn.substr(0, length));
        turn.remove_prefix(length);
    }
    lines.emplace_back(turn);
    return lines;
}

} // namespace sorvane
