/*
 * Draws scenes into pictures and reads the drawing commands back, to check terrain, backdrops,
 * light and waves without comparing pixels. Two helpers pick out the commands of one type or the
 * draws of one sprite. Where a layer's place depends only on the view and the frame, the layer is
 * asked directly, without a scene.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "art/scenery/jungle_terrain.h"
#include "art/scenery/sea_backdrop.h"
#include "art/scenery/terrain_outline.h"
#include "platform/graphics/canvas.h"
#include "scenery/scenery.h"
#include "support/scene.h"

namespace sorvane {
namespace {

template <class Command>
std::vector<Command> commands_of(const Picture& picture) {
    // Commands are copied out in drawing order, so the result stays valid when the picture was
    // only a temporary.
    std::vector<Command> found;
    for (const DrawCommand& command : picture.commands) {
        if (const auto* wanted = std::get_if<Command>(&command)) found.push_back(*wanted);
    }
    return found;
}

std::vector<DrawSprite> draws_of(const Sprite& sprite, const Picture& picture) {
    auto draws = commands_of<DrawSprite>(picture);
    // Sprites are compared by address, so pass the very object that the scenery draws; an equal
    // copy would match nothing.
    std::erase_if(draws, [&](const DrawSprite& draw) { return draw.sprite != &sprite; });
    return draws;
}

const Landscape& landscape_of(StageType world) {
    // The result is dereferenced at once, so the stage type must have a landscape.
    return *std::ranges::find(landscapes(), world, &Landscape::stage_type);
}

TEST(Scenery, ALevelGetsTheLookOfItsWorld) {
    const struct {
        const char* room;
        const char* terrain;
        std::optional<Wave> wave;
    } levels[] = {
        {"Level10", "jungle_terrain", {}},     {"Level11", "desert_terrain", Wave::heat},
        {"Level21", "sewer_terrain", {}},      {"Level40", "port_terrain", {}},
        {"Level41", "sea_terrain", Wave::sea},
    };
    for (const auto& [room, terrain, wave] : levels) {
        Scene scene(Scene::hall(), room);
        const auto waves = commands_of<DrawWave>(scene.start().world().draw());
        EXPECT_EQ(scene.count(terrain), 1) << room;
        EXPECT_EQ(waves.empty() ? std::nullopt : std::optional(waves.front().kind), wave) << room;
    }
}

TEST(Scenery, TheBackdropCoversEveryViewOfTheLargestRoom) {
    // At 32 pixels a tile the room is 9600 by 3840. The wider view can therefore go as far as
    // 8400, 3300, and the last corner below lies 8 pixels beyond that.
    const std::vector<std::string> rows(120, std::string(300, '.'));
    for (const Landscape& landscape : landscapes()) {
        Scene scene(rows);
        World& world = scene.place(std::string(landscape.name), {}).start().world();
        const Sprite& rear = landscape.layers.front().sprite;
        for (const Vec2 size : {Vec2{960, 540}, Vec2{1200, 540}}) {
            // The last two are shaken past the room's border.
            for (const Vec2 corner : {Vec2{0, 0}, {4321, 1234}, {8400, 3300}, {-8, -8}, {8408, 3308}}) {
                world.set_view_size(size);
                world.set_view_corner(corner);
                const Picture picture = world.draw();

                double covered = 0;
                const auto cover = [&](Vec2 from, Vec2 extent) {
                    // Adds only the part inside the view. A piece from -100 to 200 counts as 200
                    // wide, and one wholly outside has both ends clamped to the same edge and
                    // counts as 0. Gaps lower the sum and overlaps raise it.
                    covered +=
                        (std::clamp(from.x + extent.x, 0.0, size.x) - std::clamp(from.x, 0.0, size.x)) *
                        (std::clamp(from.y + extent.y, 0.0, size.y) - std::clamp(from.y, 0.0, size.y));
                };
                for (const auto& zenith : commands_of<DrawRectangle>(picture)) cover(zenith.at, zenith.size);
                for (const auto& copy : draws_of(rear, picture)) {
                    // A sprite is drawn with its origin at the given point, so its top left corner
                    // lies that much further up and left.
                    cover(copy.at - Vec2(rear.origin_x, rear.origin_y), Vec2(rear.width, rear.height));
                }
                EXPECT_NEAR(covered, size.x * size.y, 1)
                    << landscape.name << " at " << corner.x << ", " << corner.y;
            }
        }
    }
}

TEST(Scenery, LayersFollowTheViewByTheirShareAndStandAtTheRoomsFoot) {
    const ParallaxLayer& forest = landscape_of(StageType::jungle).layers[1];
    const auto from = [&](Vec2 corner) { return forest.position(corner, {960, 540}, 1540, 0); };
    EXPECT_EQ(from({0, 1000}), (Vec2{0, 1000}));
    // The share is 0.6. Sideways, 500 becomes 300. Upwards it is measured from the lowest view,
    // whose corner is at 1540 - 540 = 1000: going up 100 lifts the layer by 60, to 940.
    EXPECT_EQ(from({500, 900}), (Vec2{300, 940}));
}

TEST(Scenery, CloudsDriftLeftAndWrapAtTheirWidth) {
    const ParallaxLayer& clouds = landscape_of(StageType::desert).layers[2];
    // The clouds move one pixel left every nine frames, so frame 8 still gives 100 and frame 9
    // gives 99. Frame 8369 has made 929 steps, to -829. Frame 8379 has made 931, one more than the
    // 930 after which the place repeats, and gives 99 again.
    for (const auto& [frame, x] : {std::pair{8, 100}, {9, 99}, {8369, -829}, {8379, 99}}) {
        EXPECT_EQ(clouds.position({100, 0}, {960, 540}, 540, frame).x, x) << frame;
    }
}

TEST(Scenery, TheSeaLightStartsDarkAndThenPulses) {
    Scene scene(Scene::hall(), "SeaTest");
    scene.run(5);
    EXPECT_THAT(draws_of(spr_sea_light, scene.world().draw()), testing::IsEmpty());
    // The counts add up: with the five dark frames, the light is read after 6, 72, 144 and 216. It
    // swings between 0.4 and 1 and takes 144 frames for a full pulse.
    for (const auto& [frames, alpha] : {std::pair{1, 0.4}, {66, 1.0}, {72, 0.4}, {72, 1.0}}) {
        scene.run(frames);
        EXPECT_NEAR(draws_of(spr_sea_light, scene.world().draw()).at(0).look.alpha, alpha, 0.001);
    }
}

TEST(Scenery, TheWaveRollsOnUnderThePauseMenuAndTurnsBack) {
    Scene scene(Scene::hall(), "SeaTest");
    const auto phase = [&] { return commands_of<DrawWave>(scene.world().draw()).at(0).time; };
    scene.emerge().tap(Key::escape);
    ASSERT_TRUE(scene.game().game_paused);

    // Takes off the frames already spent on emerging and pausing, so that the phase is read at
    // room frame 2500.
    scene.run(2500 - scene.world().room_frame());
    EXPECT_EQ(phase(), 50'000);
    scene.run(139);
    // The phase gained 20 a frame up to 50,000. Going on like that it would now be 52,780, so the
    // lower number shows that it has turned back.
    EXPECT_EQ(phase(), 48'000);
}

TEST(Terrain, IsOutlinedWhereItMeetsAirButNotAtTheRoomsBorder) {
    Scene scene({
        ".....",
        ".#..#",
        "...##",
        "#####",
    });
    World& world = scene.place("jungle_terrain", {}).start().world();
    const Picture picture = world.draw();

    // Each tile's open sides as a hexadecimal digit: top 1, right 2, bottom 4, left 8.
    std::vector<std::string> seen(4, ".....");
    const auto mark = [&](Vec2 at, char digit) {
        const int column = round_down(at.x / tile_size);
        const int row = round_down(at.y / tile_size);
        // Draws that fall outside the five by four tiles are left out.
        if (column >= 0 && column < 5 && row >= 0 && row < 4) seen[row][column] = digit;
    };
    // Fills are marked first, because the outline then overwrites the 0 of each tile with an open
    // side. Frame 0 of the outline stands for the digit 1, so a tile open at the top and left, 1 +
    // 8, uses frame 8 and shows as 9.
    for (const auto& fill : draws_of(spr_jungle_terrain_fill, picture)) mark(fill.at, '0');
    for (const auto& ink : draws_of(spr_terrain_outline, picture)) mark(ink.at, "123456789abcdef"[ink.frame]);
    EXPECT_THAT(seen, testing::ElementsAre(".....", ".f..9", "...90", "11100"));

    // Both tiles are closed on all four sides but have air diagonally up and to the left: column 4
    // of row 2 and column 3 of row 3, counted from 0. The last tile of the bottom row has ground
    // there and gets no nook.
    EXPECT_THAT(draws_of(spr_jungle_terrain_nooks, picture),
                testing::ElementsAre(testing::Field(&DrawSprite::at, Vec2{128, 64}),
                                     testing::Field(&DrawSprite::at, Vec2{96, 96})));
}

} // namespace
} // namespace sorvane
