#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sorvane {

// Sections of `key=value` lines. It reads any bytes.
class Ini {
public:
    explicit Ini(std::string_view text);

    // The first, if the key is there twice.
    std::optional<std::string_view> find(std::string_view section, std::string_view key) const;
    // The lines that say something, well formed or not: all but headings, comments and blanks.
    int statements() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        std::string section;
        std::string key;
        std::string value;
    };

    std::vector<Entry> entries_;
};

// The trimmed pieces between separators. An empty text has none.
std::vector<std::string_view> split(std::string_view text, char separator);

} // namespace sorvane
