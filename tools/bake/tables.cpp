#include "bake/tables.h"

#include "bake/files.h"
#include "bake/painter.h"

#include <map>
#include <sstream>

namespace sorvane::bake {
namespace {

constexpr std::string_view notice = "// Made by sorvane-bake from assets/art. Do not edit.\n";

using SpriteIndex = std::map<std::string, const ArtFile*>;

std::string header_for(const ArtFile& file) {
    std::ostringstream out;
    out << notice << "#pragma once\n\n#include \"platform/graphics/sprite.h\"\n\nnamespace sorvane {\n\n";
    for (const SpriteArt& sprite : file.sprites) out << "extern const Sprite " << sprite.name << ";\n";
    out << "\n} // namespace sorvane\n";
    return out.str();
}

void define_glyphs(std::ostream& out, const ArtFile& file, const SpriteArt& sprite, const Font& font) {
    const Painter painter(file, sprite);
    out << "constexpr char32_t glyphs_of_" << sprite.name << "[] = {";
    for (const Glyph& glyph : font.glyphs) out << std::uint32_t(glyph.code) << ", ";
    out << "0};\nconstexpr int advances_of_" << sprite.name << "[] = {";
    for (std::size_t i = 0; i < font.glyphs.size(); ++i) out << painter.advance(i) << ", ";
    out << "};\n";
}

void define_sprite(std::ostream& out, const ArtFile& file, const SpriteArt& sprite) {
    if (sprite.font) define_glyphs(out, file, sprite, *sprite.font);
    const SpriteBox& box = sprite.box;
    out << "extern constinit const Sprite " << sprite.name << "{\"" << sprite.name << "\"sv, \"" << file.sheet
        << "\"sv, " << sprite.width << ", " << sprite.height << ", " << sprite.origin_x << ", "
        << sprite.origin_y << ", {" << box.left << ", " << box.top << ", " << box.right << ", " << box.bottom
        << "}, " << sprite.frame_count() << ", " << sprite.fps << " / 60.0";
    if (sprite.font) out << ", glyphs_of_" << sprite.name << ", advances_of_" << sprite.name;
    out << "};\n";
}

SpriteIndex index_by_name(const std::vector<ArtFile>& files) {
    SpriteIndex index;
    for (const ArtFile& file : files)
        for (const SpriteArt& sprite : file.sprites)
            if (const auto [entry, is_new] = index.emplace(sprite.name, &file); !is_new)
                throw std::runtime_error(file.sources.front().string() + ": " + sprite.name + " is also in " +
                                         entry->second->sheet + ".svg");
    return index;
}

std::string definitions_for(const std::vector<ArtFile>& files) {
    const SpriteIndex index = index_by_name(files);
    std::ostringstream out;
    out.precision(15);
    out << notice << "#include \"baked/sprites.h\"\n\n#include <array>\n\nnamespace sorvane {\n\n"
        << "using namespace std::string_view_literals;\n\n";
    for (const ArtFile& file : files)
        for (const SpriteArt& sprite : file.sprites) define_sprite(out, file, sprite);
    out << "\nstd::span<const Sprite* const> all_sprites() {\n"
        << "    static constexpr std::array<const Sprite*, " << index.size() << "> by_name{\n";
    for (const auto& [name, file] : index) out << "        &" << name << ",\n";
    out << "    };\n    return by_name;\n}\n\n} // namespace sorvane\n";
    return out.str();
}

} // namespace

void write_tables(const std::vector<ArtFile>& files, const std::filesystem::path& folder) {
    update_file(folder / "baked/sprites.cpp", definitions_for(files));
    for (const ArtFile& file : files) update_file(folder / "art" / (file.sheet + ".h"), header_for(file));
}

} // namespace sorvane::bake
