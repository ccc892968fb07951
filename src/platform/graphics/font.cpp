#include "platform/graphics/font.h"

#include "platform/graphics/sprite.h"

#include <algorithm>

namespace sorvane {

std::optional<int> Font::frame_of(char character) const {
    const auto index = sprite_->glyphs.find(character);
    if (index == std::string_view::npos) return std::nullopt;
    return static_cast<int>(index);
}

int Font::advance(int frame) const {
    return sprite_->advances[static_cast<std::size_t>(frame)] + spacing_;
}

int Font::width(std::string_view text) const {
    int widest = 0;
    while (!text.empty()) {
        int line_width = -spacing_; // the spacing lies between glyphs only
        for (const char character : take_line(text)) {
            if (const auto frame = frame_of(character)) line_width += advance(*frame);
        }
        widest = std::max(widest, line_width);
    }
    return widest;
}

int Font::height(std::string_view text) const {
    return line_height() * (1 + static_cast<int>(std::ranges::count(text, '\n')));
}

int Font::line_height() const {
    return sprite_->height;
}

std::string_view take_line(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(text.size(), line.size() + 1));
    return line;
}

} // namespace sorvane
