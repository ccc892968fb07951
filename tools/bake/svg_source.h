#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace sorvane::bake {

// A parsed SVG file that can say where in it a mistake lies.
class SvgSource {
public:
    explicit SvgSource(std::filesystem::path file);

    const std::filesystem::path& path() const { return file; }
    pugi::xml_node root() const { return document.document_element(); }

    [[noreturn]] void fail(pugi::xml_node node, const std::string& problem) const;

    // The attribute as exactly `count` whole numbers.
    std::vector<int> integers(pugi::xml_node node, const char* attribute, std::size_t count) const;

private:
    [[noreturn]] void fail_at(std::ptrdiff_t offset, const std::string& problem) const;

    std::filesystem::path file;
    std::string text;
    pugi::xml_document document;
};

std::string markup(pugi::xml_node node);

} // namespace sorvane::bake
