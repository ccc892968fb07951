#include "platform/ini.h"

#include <algorithm>

namespace sorvane {
namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

} // namespace

Ini::Ini(std::string_view text) {
    std::string_view section;
    for (const std::string_view line : split(text, '\n')) {
        if (line.empty() || line.starts_with(';')) continue;
        if (line.starts_with('[') && line.ends_with(']')) {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        ++statements_;
        if (const auto equals = line.find('='); equals != std::string_view::npos) {
            entries_.push_back({section, trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1))});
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
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        pieces.push_back(trimmed(piece));
        text.remove_prefix(std::min(text.size(), piece.size() + 1));
    }
    return pieces;
}

} // namespace sorvane
