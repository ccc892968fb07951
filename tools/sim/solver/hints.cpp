/*
 * Reads hints line by line, skipping blank lines and what follows a '#', and throws at the first
 * line it can't make out, so a caller gets the whole list or nothing.
 */
#include "sim/solver/hints.h"

#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "platform/text_file.h"
#include "platform/world/tile_map.h"
#include "sim/parse.h"

namespace sorvane::sim {
namespace {

// The longest hints, a level's, are under 500 bytes.
constexpr std::size_t largest_hints_file = 64 * 1024;

// Needs at least one word. Nothing comes back for an unknown word, a wrong count of words or a
// number that does not parse.
std::optional<Hint> parse_hint(const std::vector<std::string>& words) {
    if (words == std::vector<std::string>{"star"}) return Hint{Hint::What::star};
    if (words == std::vector<std::string>{"checkpoint"}) return Hint{Hint::What::checkpoint};
    if ((words[0] != "hero" && words[0] != "crate") || words.size() < 3 || words.size() > 4)
        return std::nullopt;

    const auto column = parse_number<double>(words[1]);
    const auto row = parse_number<double>(words[2]);
    const auto reach = words.size() == 4 ? parse_number<double>(words[3]) : Hint{}.reach;
    if (!column || !row || !reach) return std::nullopt;
    // The half moves the place to the middle of the tile: hero 4 7 aims at 4.5 and 7.5 tiles,
    // scaled to world units.
    return Hint{words[0] == "hero" ? Hint::What::hero : Hint::What::crate,
                Vec2{*column + 0.5, *row + 0.5} * tile_size, *reach};
}

} // namespace

Hints parse_hints(std::string_view text, std::string_view file) {
    Hints hints;
    // Skipped lines are counted too, so that an error names the line as an editor shows it.
    for (int number = 1; !text.empty(); ++number) {
        const auto [line, rest] = split(text, '\n');
        text = rest;
        std::istringstream stream{std::string(split(line, '#').first)};
        const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
        if (words.empty()) continue;

        const auto hint = parse_hint(words);
        if (!hint) {
            throw std::runtime_error(
                std::string(file) + ":" + std::to_string(number) +
                ": expected 'hero COLUMN ROW', 'crate COLUMN ROW', 'star' or 'checkpoint'");
        }
        hints.push_back(*hint);
    }
    return hints;
}

Hints load_hints(const std::filesystem::path& file) {
    return parse_hints(read_text_file(file, largest_hints_file, "a file of hints"), file.string());
}

} // namespace sorvane::sim
