/*
 * Turns a font's child elements into glyphs with one frame each. The first child is a template,
 * filled once for each listed character; the rest are drawn by hand and go in afterwards, so they
 * replace a template glyph of the same character. Glyphs and frames are kept in step by index.
 */
#include "bake/font_frames.h"

#include <glib.h>

#include <algorithm>
#include <span>

namespace sorvane::bake {
namespace {

constexpr std::string_view glyph_slot = "{}";

std::string fill_template(pugi::xml_node pattern, const std::string& text, const Dresser& dress) {
    // Works on a copy, as the same template is filled again for the next character.
    pugi::xml_document copy;
    const pugi::xml_node frame = copy.append_copy(pattern);
    for (const pugi::xpath_node& found : frame.select_nodes(".//text()[contains(., '{}')]")) {
        // Replaces the whole text node, not just the slot, so anything beside {} in it is lost.
        found.node().set_value(text.c_str());
        // Without this, SVG would strip or collapse a glyph that is a space.
        found.node().parent().append_attribute("xml:space") = "preserve";
    }
    return dress(frame);
}

std::vector<std::string> characters_of(const std::string& text) {
    std::vector<std::string> characters;
    // Splits by UTF-8 code point, so a letter followed by a combining mark counts as two
    // characters.
    for (const char* at = text.c_str(); *at != '\0'; at = g_utf8_find_next_char(at, nullptr))
        characters.emplace_back(at, static_cast<const char*>(g_utf8_find_next_char(at, nullptr)));
    return characters;
}

void set_glyph(SpriteArt& sprite, const Glyph& glyph, const std::string& svg) {
    std::vector<Glyph>& glyphs = sprite.font->glyphs;
    // An unknown code gives the index one past the end, and the resize below appends it. After
    // "AB", a drawn A replaces index 0 and a drawn C becomes index 2.
    const auto index = std::size_t(std::ranges::find(glyphs, glyph.code, &Glyph::code) - glyphs.begin());
    glyphs.resize(std::max(glyphs.size(), index + 1));
    sprite.frames.resize(glyphs.size());
    glyphs[index] = glyph;
    sprite.frames[index] = {.svg = svg};
}

} // namespace

void add_font_frames(const SvgSource& source, const std::vector<pugi::xml_node>& children,
                     const std::string& glyphs, const Dresser& dress, SpriteArt& sprite) {
    const pugi::xml_node pattern = children.front();
    if (markup(pattern).find(glyph_slot) == std::string::npos)
        source.fail(pattern, "a font's first child needs a <text> that holds {}");

    // The bars alone and each probe, such as "|A|", come from the same template, so they differ
    // just by the character between.
    sprite.font->bars = fill_template(pattern, "||", dress);
    for (const std::string& character : characters_of(glyphs)) {
        const Glyph glyph{.code = g_utf8_get_char(character.c_str()),
                          .probe = fill_template(pattern, "|" + character + "|", dress),
                          .advance = {}};
        set_glyph(sprite, glyph, fill_template(pattern, character, dress));
    }
    for (const pugi::xml_node drawn : std::span(children).subspan(1)) {
        const char* character = drawn.attribute("data-glyph").value();
        // A missing attribute reads as an empty string, which has no characters and is refused
        // here as well.
        if (characters_of(character).size() != 1) source.fail(drawn, "data-glyph needs one character");
        Glyph glyph{.code = g_utf8_get_char(character), .probe = {}, .advance = {}};
        // Without data-advance the advance stays empty rather than 0.
        if (drawn.attribute("data-advance")) glyph.advance = source.integers(drawn, "data-advance", 1)[0];
        set_glyph(sprite, glyph, dress(drawn));
    }
}

} // namespace sorvane::bake
