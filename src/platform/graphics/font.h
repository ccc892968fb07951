#pragma once

#include <optional>
#include <string_view>

namespace sorvane {

struct Sprite;

// A proportional font: a sprite whose frames are its glyphs. Characters it lacks are left out.
class Font {
public:
    constexpr Font(const Sprite& sprite, int spacing = 0) : sprite_(&sprite), spacing_(spacing) {}

    const Sprite& sprite() const { return *sprite_; }
    std::optional<int> frame_of(char character) const;
    // From this glyph's left edge to the next one's.
    int advance(int frame) const;

    // Of the widest line.
    int width(std::string_view text) const;
    int height(std::string_view text) const;
    int line_height() const;

private:
    const Sprite* sprite_;
    int spacing_;
};

// Takes the first line off `text`.
std::string_view take_line(std::string_view& text);

} // namespace sorvane
