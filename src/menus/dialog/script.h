#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sorvane {

// The turns of a conversation, which "|" separates.
std::vector<std::string> split_turns(std::string_view dialog_text);

// Breaks a turn at spaces, and a word only if it is longer than a line. A breaking space stays on its line.
std::vector<std::string> wrap_lines(std::string_view turn, int line_limit);

} // namespace sorvane
