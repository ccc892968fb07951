/*
 * Parses the XML and converts its values, with a file and line in each error. The line ends are
 * noted before the parse, so that even malformed XML can be placed. Attributes and numeric
 * properties share parse_number(), which gives both the same syntax and range.
 */
#include "levels/tmx_document.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace sorvane {
namespace {

constexpr double largest_number = 1e6; // keeps every pixel sum well inside an int

} // namespace

TmxDocument::TmxDocument(std::string_view text, std::string file) : file_(std::move(file)) {
    for (std::ptrdiff_t offset = 0; offset < std::ssize(text); ++offset) {
        if (text[offset] == '\n') line_ends_.push_back(offset);
    }
    const pugi::xml_parse_result parsed = xml_.load_buffer(text.data(), text.size());
    if (!parsed)
        throw std::runtime_error(place_at(parsed.offset) + ": malformed XML: " + parsed.description());
}

std::string TmxDocument::place_at(std::ptrdiff_t offset) const {
    return file_ + ":" +
           std::to_string(1 + (std::ranges::lower_bound(line_ends_, offset) - line_ends_.begin()));
}

void TmxDocument::fail(pugi::xml_node node, const std::string& problem) const {
    throw std::runtime_error(place_of(node) + ": " + problem);
}

double TmxDocument::parse_number(pugi::xml_node node, const std::string& what, std::string_view text) const {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be reached, or \"12px\" would pass as 12. The comparison is written with a not
    // because from_chars accepts \"nan\", which fails every comparison and so is refused here.
    if (error != std::errc() || end != text.data() + text.size() || !(std::abs(value) <= largest_number))
        fail(node,
             "'" + what + "' must be a number within a million of zero, not '" + std::string(text) + "'");
    return value;
}

double TmxDocument::number(pugi::xml_node node, const char* attribute, double fallback) const {
    const pugi::xml_attribute found = node.attribute(attribute);
    // The fallback is for a missing attribute; one that is present but empty holds no number and
    // fails.
    return found ? parse_number(node, attribute, found.value()) : fallback;
}

int TmxDocument::whole_number(pugi::xml_node node, const char* attribute, int fallback) const {
    const double value = number(node, attribute, fallback);
    // 3.0 passes and 3.5 does not. The cast fits, as parse_number() has kept the value within a
    // million.
    if (value != std::floor(value)) fail(node, "'" + std::string(attribute) + "' must be a whole number");
    return static_cast<int>(value);
}

Override TmxDocument::property(pugi::xml_node node) const {
    const std::string name = node.attribute("name").value();
    // Tiled leaves the type out for strings.
    const std::string type = node.attribute("type").as_string("string");
    // Tiled writes a text of several lines as the element's content.
    const std::string text = node.attribute("value").as_string(node.child_value());

    if (type == "string") return {name, text};
    // Both types come back as a double, so a reader of an int property has to look for a double.
    if (type == "int" || type == "float") return {name, parse_number(node, name, text)};
    if (type != "bool") fail(node, "'" + name + "' must be a bool, int, float or string, not a " + type);
    if (text != "true" && text != "false") fail(node, "'" + name + "' must be true or false");
    return {name, text == "true"};
}

std::vector<Override> TmxDocument::properties(pugi::xml_node owner) const {
    std::vector<Override> values;
    for (const pugi::xml_node node : owner.child("properties").children("property")) {
        Override value = property(node);
        if (std::ranges::count(values, value.name, &Override::name) > 0)
            fail(node, "'" + value.name + "' is set twice");
        values.push_back(std::move(value));
    }
    return values;
}

} // namespace sorvane
