/*
 * Writes small SVG drawings into a temporary folder, bakes them and checks what comes out:
 * collision boxes, atlas lines, glyph widths, generated tables and error messages. The fixture
 * first puts down a shared part, then art() writes and parses one drawing per call. The tests hand
 * the parsed result to Painter, write_sheet or write_tables and compare what they return or leave
 * in the folder.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <sstream>

#include "bake/files.h"
#include "bake/painter.h"
#include "bake/sheet.h"
#include "bake/tables.h"
#include "support/temporary_folder.h"

namespace sorvane::bake {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Baking : public testing::Test {
protected:
    // The drawings below use #dot without defining it, so this file has to be there before art()
    // reads one.
    Baking() { write_file(folder / "common.svg", R"(<svg><rect id="dot" width="4" height="2"/></svg>)"); }
    ArtFile art(const std::string& sprites, const std::string& name = "things") {
        write_file(folder / (name + ".svg"), "<svg>\n" + sprites + "</svg>");
        return read_art_file(folder / (name + ".svg"));
    }

    static auto edges(const SpriteArt& sprite) {
        return std::array{sprite.box.left, sprite.box.top, sprite.box.right, sprite.box.bottom};
    }

    // Must stay above folder, which is initialised from its path.
    const TemporaryFolder temporary;
    const fs::path folder = temporary.path;
};

TEST_F(Baking, AMirrorFlipsPictureBoxAndOriginTogether) {
    const ArtFile file = art(R"(
        <g id="spr_right" data-size="32 8" data-origin="10 0" data-box="11 0 14 1"><use href="#dot" x="1"/></g>
        <g id="spr_left" data-mirror="spr_right"/>
        <g id="spr_corner" data-size="32 8" data-box="0 0 3 1"><use href="#dot"/></g>
        <g id="spr_corner_left" data-mirror="spr_corner"/>)");

    // Boxes are inclusive and relative to the origin: 11 to 14 less 10 gives 1 to 4. Mirroring
    // takes column x to -1 - x, so 1 to 4 becomes -5 to -2.
    EXPECT_THAT(edges(file.sprites[0]), ElementsAre(1, 0, 4, 1));
    EXPECT_THAT(edges(file.sprites[1]), ElementsAre(-5, 0, -2, 1));
    // With the origin kept at 0, the flip runs across the whole width of 32: columns 0 to 3 become
    // 28 to 31.
    EXPECT_THAT(edges(file.sprites[3]), ElementsAre(28, 0, 31, 1)) << "an origin on the left edge stays";
    // Each box was chosen to begin where the dot's ink begins, so picture and box must agree after
    // mirroring too.
    for (const SpriteArt& sprite : file.sprites)
        EXPECT_EQ(Painter(file, sprite).paint(0, 1).dx, sprite.box.left) << sprite.name;
}

TEST_F(Baking, TheAtlasCropsSharesAndFlagsFrames) {
    write_sheet(art(R"(
        <g id="spr_a" data-size="16 16"><use href="#dot" x="-3" data-hold="2"/><use href="#dot" y="5"/></g>
        <g id="spr_b" data-size="2 8" data-clip="true"><use href="#dot" opacity=".5"/></g>)"),
                2, folder);

    std::istringstream atlas(read_file(folder / "things.atlas"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(atlas, line);) lines.push_back(line);
    // At scale 2 the 4 by 2 dot becomes 8 by 4, and its offsets -3 and 5 become -6 and 10. The
    // held frame and the moved one reuse the same place at 1 1. The last dot is clipped to a width
    // of 2, so it is 4 by 4, and being half transparent it ends in 0 instead of 1.
    EXPECT_THAT(lines, ElementsAre("spr_a 0 0 1 1 8 4 -6 0 1", "spr_a 1 0 1 1 8 4 -6 0 1",
                                   "spr_a 2 0 1 1 8 4 0 10 1", testing::EndsWith(" 4 4 0 0 0")));
    EXPECT_TRUE(fs::exists(folder / "things.0.png"));
}

TEST_F(Baking, AFontMeasuresTextAndTakesDrawnGlyphs) {
    const ArtFile file = art(R"(
        <g id="spr_font" data-size="24 32" data-glyphs=" iWé&amp;">
          <text y="24" style="font: 800 24px Dosis">{}</text>
          <use data-glyph="&amp;" href="#dot"/><use data-glyph="{" data-advance="9" href="#dot"/>
        </g>)");
    const Painter painter(file, file.sprites[0]);

    // Five listed characters and the added brace make six; the ampersand, both listed and drawn,
    // counts once. The indexes below rely on this number.
    ASSERT_EQ(file.sprites[0].frame_count(), 6);
    EXPECT_EQ(file.sprites[0].font->glyphs[3].code, U'é');
    EXPECT_GT(painter.advance(0), 2) << "a space has no ink, but a width";
    EXPECT_GT(painter.advance(2), 2 * painter.advance(1));
    // The drawn ampersand gives no advance, so it gets one more than the dot's width of 4; the
    // brace states its own 9.
    EXPECT_EQ(painter.advance(4), 5);
    EXPECT_EQ(painter.advance(5), 9);
}

TEST_F(Baking, RedrawingLeavesTheHeaderAlone) {
    write_tables({art(R"(<g id="spr_a" data-size="8 8"/>)")}, folder);
    const fs::path header = folder / "art/things.h";
    // Setting the time back an hour makes a rewrite show even where file times are coarse.
    const auto long_ago = fs::last_write_time(header) - std::chrono::hours(1);
    fs::last_write_time(header, long_ago);

    // Only the size changes. It belongs in the generated source, so code that includes the header
    // need not be rebuilt.
    write_tables({art(R"(<g id="spr_a" data-size="77 8"/>)")}, folder);
    EXPECT_EQ(fs::last_write_time(header), long_ago);
    EXPECT_THAT(read_file(folder / "baked/sprites.cpp"), HasSubstr("77"));
}

TEST_F(Baking, MistakesNameTheirPlace) {
    const std::pair<std::string, std::string> mistakes[] = {
        {R"(<g id="spr_a"/>)", "data-size needs 2"},
        {R"(<g id="spr_a" data-size="8 8.5"/>)", "data-size needs 2"},
        {R"(<g id="spr_a" data-size="8 8" data-fsp="2"/>)", "a sprite has no attribute data-fsp"},
        {R"(<g id="spr_a" data-size="8 8" data-box="5 0 4 7"/>)", "data-box is inside out"},
        {R"(<g id="spr_a" data-like="spr_b"/>)", "no earlier sprite"},
        {R"(<g id="spr_a" data-size="8 8"><use href="#dott"/></g>)", "there is no part #dott"},
    };
    for (const auto& mistake : mistakes)
        EXPECT_THAT([&] { art(mistake.first); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("things.svg:2: " + mistake.second)));

    const std::string twin = R"(<g id="spr_a" data-size="8 8"/>)";
    // Each file is valid by itself; the clash shows only when both are written together, and the
    // later file is the one blamed.
    const std::vector files{art(twin, "one"), art(twin, "two")};
    EXPECT_THAT([&] { write_tables(files, folder); },
                ThrowsMessage<std::runtime_error>(HasSubstr("two.svg: spr_a is also in one.svg")));
}

} // namespace
} // namespace sorvane::bake
