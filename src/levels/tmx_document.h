/*
 * Keeps a parsed file together with its name and line ends, so that a node can be traced back to
 * its line. Nodes from root() point into the document held here and are good only while it lives.
 */
#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "platform/world/room.h"

namespace sorvane {

// A Tiled file's XML, with strict readers of its values that say where a mistake lies.
class TmxDocument {
public:
    TmxDocument(std::string_view text, std::string file);

    pugi::xml_node root() const { return xml_.document_element(); }

    // "file:line"
    std::string place_of(pugi::xml_node node) const { return place_at(node.offset_debug()); }
    // Since it does not return, code after a failed check can count on the check having held.
    [[noreturn]] void fail(pugi::xml_node node, const std::string& problem) const;

    double number(pugi::xml_node node, const char* attribute, double fallback = 0) const;
    int whole_number(pugi::xml_node node, const char* attribute, int fallback = 0) const;
    std::vector<Override> properties(pugi::xml_node owner) const;

private:
    std::string place_at(std::ptrdiff_t offset) const;
    double parse_number(pugi::xml_node node, const std::string& what, std::string_view text) const;
    Override property(pugi::xml_node node) const;

    std::string file_;
    // Offsets of the newlines in rising order, which the binary search in place_at() needs.
    std::vector<std::ptrdiff_t> line_ends_;
    pugi::xml_document xml_;
};

} // namespace sorvane
