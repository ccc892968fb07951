/*
 * Turns UTF-8 text into glyph frames and measures it in the font sprite's pixels. Text is eaten
 * from the front of a string_view: take_line() cuts off a line, frames_of() decodes it and
 * advance() gives the steps that width() adds up.
 */
#include "platform/graphics/font.h"

#include "platform/graphics/sprite.h"

#include <algorithm>
#include <bit>

namespace sorvane {
namespace {

// Takes the first character off `text`. A stray byte counts as one character.
char32_t take_character(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length < 2) return lead;
    // The mask keeps the lead byte's payload: for "é" (c3 a9) the length is 2, 0xc3 & 0x1f is 3,
    // and 3 << 6 | 0x29 gives 0xe9.
    char32_t character = lead & (0x7fU >> length);
    // A sequence cut short ends before the first byte that does not continue it, which is left for
    // the next call.
    for (int taken = 1; taken < length && !text.empty() && (text.front() & 0xc0) == 0x80; ++taken) {
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

} // namespace

std::vector<int> Font::frames_of(std::string_view line) const {
    std::vector<int> frames;
    while (!line.empty()) {
        const auto index = sprite_->glyphs.find(take_character(line));
        if (index != std::u32string_view::npos) frames.push_back(static_cast<int>(index));
    }
    return frames;
}

int Font::advance(int frame) const {
    return sprite_->advances[static_cast<std::size_t>(frame)] + spacing_;
}

int Font::width(std::string_view text) const {
    int widest = 0;
    while (!text.empty()) {
        int line_width = -spacing_; // the spacing lies between glyphs only
        for (const int frame : frames_of(take_line(text))) line_width += advance(frame);
        widest = std::max(widest, line_width);
    }
    return widest;
}

int Font::height(std::string_view text) const {
    // Counts breaks, so an empty text is still one line high, though its width is 0.
    return line_height() * (1 + static_cast<int>(std::ranges::count(text, '\n')));
}

int Font::line_height() const {
    return sprite_->height;
}

std::string_view take_line(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // The extra 1 is the line break; the last line has none, hence the min.
    text.remove_prefix(std::min(text.size(), line.size() + 1));
    return line;
}

} // namespace sorvane
