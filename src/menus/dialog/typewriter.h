#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sorvane {

// Types one turn two lines at a time. Each further page scrolls up by one line.
class Typewriter {
public:
    Typewriter() = default;
    explicit Typewriter(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    // Starts a tick. Gives the character under the cursor, unless the page is scrolling or empty.
    std::optional<char> tick();
    void reveal() { ++display_character_count_; }
    void next_page();

    bool begun() const { return display_character_count_ > 0; }
    bool scrolling() const { return scroll_ticks_ > 0; }
    bool typed_out() const { return display_character_count_ >= length_of_page(top_line()); }
    bool on_last_page() const { return current_page_ + 2 >= lines_.size(); }

    // What shows of the two lines, which is a character ahead of the count.
    std::string_view upper_text() const;
    std::string_view lower_text() const;

private:
    // The old page stays up while it scrolls.
    std::size_t top_line() const { return scrolling() ? current_page_ - 1 : current_page_; }
    std::string_view line(std::size_t index) const;
    std::size_t length_of_page(std::size_t top) const { return line(top).size() + line(top + 1).size(); }

    std::vector<std::string> lines_;
    std::size_t current_page_ = 0;
    std::size_t display_character_count_ = 0;
    int scroll_ticks_ = 0;
};

} // namespace sorvane
