/*
 * Keeps one character count across the two lines of a page, and derives the cursor and the visible
 * text from it.
 */
#include "menus/dialog/typewriter.h"

#include <algorithm>

namespace sorvane {

std::optional<char> Typewriter::tick() {
    if (scrolling()) {
        // The old lower line is now the upper one and has been read, so the count starts at its
        // full length and typing resumes on the line below.
        if (--scroll_ticks_ == 0) display_character_count_ = line(current_page_).size();
        return std::nullopt;
    }
    const std::string_view upper = line(current_page_);
    // The cursor trails the count by one but stops at zero: counts 0 and 1 both give the first
    // character, and count 2 the second.
    const std::size_t cursor = std::max<std::size_t>(display_character_count_, 1) - 1;
    if (cursor >= length_of_page(current_page_)) return std::nullopt;
    return cursor < upper.size() ? upper[cursor] : line(current_page_ + 1)[cursor - upper.size()];
}

void Typewriter::next_page() {
    ++current_page_;
    scroll_ticks_ = 3;
}

std::string_view Typewriter::upper_text() const {
    return line(top_line()).substr(0, display_character_count_ + 1);
}

std::string_view Typewriter::lower_text() const {
    const std::size_t above = line(top_line()).size();
    if (display_character_count_ <= above) return {};
    return line(top_line() + 1).substr(0, display_character_count_ - above + 1);
}

std::string_view Typewriter::line(std::size_t index) const {
    return index < lines_.size() ? lines_[index] : std::string_view{};
}

} // namespace sorvane
