/*
 * Parses the text once with SimpleIni and copies the outcome into a flat list, which find()
 * searches from the front with exact, case-sensitive matches. The views from find() point into
 * that list, those from split() into the caller's text.
 */
#include "platform/ini.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <algorithm>

namespace sorvane {
namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    // In a text of blanks alone both searches give npos: the min then removes everything, and npos
    // + 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

} // namespace

Ini::Ini(std::string_view text) {
    // Repeated keys and lines without a value are kept, so that they count as statements.
    CSimpleIniCaseA parsed;
    parsed.SetMultiKey();
    parsed.SetAllowKeyOnly();
    // Text that fails to load leaves no entries, so statements() is 0.
    if (parsed.LoadData(text.data(), text.size()) < 0) return;

    CSimpleIniCaseA::TNamesDepend sections;
    parsed.GetAllSections(sections);
    for (const auto& section : sections) {
        for (const auto& [key, value] : *parsed.GetSection(section.pItem)) {
            // Copied, because SimpleIni's strings die with `parsed`.
            entries_.push_back({section.pItem, key.pItem, value ? value : ""});
        }
    }
}

std::optional<std::string_view> Ini::find(std::string_view section, std::string_view key) const {
    for (const Entry& entry : entries_) {
        if (entry.section == section && entry.key == key) return entry.value;
    }
    return std::nullopt;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a,,b" gives three pieces, the middle one empty, but "a," gives only one.
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        pieces.push_back(trimmed(piece));
        text.remove_prefix(std::min(text.size(), piece.size() + 1));
    }
    return pieces;
}

} // namespace sorvane
