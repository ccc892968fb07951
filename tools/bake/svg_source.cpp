/*
 * Loads an SVG file and reports mistakes in it by line. The text is kept beside the parsed
 * document because fail_at counts the newlines before an offset.
 */
#include "bake/svg_source.h"

#include "bake/files.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace sorvane::bake {

// `text` is read through `file`, so `file` must stay declared before it.
SvgSource::SvgSource(std::filesystem::path source_file)
    : file(std::move(source_file)), text(read_file(file)) {
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) fail_at(parsed.offset, parsed.description());
}

void SvgSource::fail(pugi::xml_node node, const std::string& problem) const {
    fail_at(node.offset_debug(), problem);
}

void SvgSource::fail_at(std::ptrdiff_t offset, const std::string& problem) const {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    const auto line = 1 + std::count(text.begin(), end, '\n');
    throw std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + problem);
}

std::vector<int> SvgSource::integers(pugi::xml_node node, const char* attribute, std::size_t count) const {
    std::istringstream words(node.attribute(attribute).value());
    std::vector<int> values(std::istream_iterator<int>(words), {});
    // Reading stops at the first word that is no integer, short of the end, so `3 4px` and `3,4`
    // are refused.
    if (!words.eof() || values.size() != count)
        fail(node, std::string(attribute) + " needs " + std::to_string(count) + " whole number(s)");
    return values;
}

std::string markup(pugi::xml_node node) {
    std::ostringstream out;
    // Raw format adds no indents or line breaks.
    node.print(out, "", pugi::format_raw);
    return out.str();
}

} // namespace sorvane::bake
