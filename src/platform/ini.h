#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace sorvane {

// Sections of `key=value` lines. It reads any bytes, and refers to them: they must outlive it.
class Ini {
public:
    explicit Ini(std::string_view text);

    // The first, if the key is there twice.
    std::optional<std::string_view> find(std::string_view section, std::string_view key) const;
    // The lines that say something, well formed or not: all but headings, comments and blanks.
    int statements() const { return statements_; }

private:
    struct Entry {
        std::string_view section;
        std::string_view key;
        std::string_view value;
    };

    std::vector<Entry> entries_;
    int statements_ = 0;
};

// The trimmed pieces between separators. An empty text has none.
std::vector<std::string_view> split(std::string_view text, char separator);

} // namespace sorvane
