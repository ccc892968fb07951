#pragma once

#include <string_view>
#include <vector>

namespace sorvane {

struct Sprite;

// A proportional font: a sprite whose frames are its glyphs. Texts are UTF-8; characters that it lacks are
// left out.
class Font {
public:
    constexpr Font(const Sprite& sprite, int spacing = 0) : sprite_(&sprite), spacing_(spacing) {}

    const Sprite& sprite() const { return *sprite_; }
    std::vector<int> frames_of(std::string_view line) const;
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
