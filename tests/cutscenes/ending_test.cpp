/*
 * Plays the ending in a theatre from the credits to the return to the title, checking the counts
 * of sounds, children and frames on the way. The credits are read from the letters that fly past,
 * so the helper watches the world every frame while the scene runs. Two further tests cover the
 * children's colours and the camera's climb during a shake.
 */
#include <set>

#include "cutscenes/actors/cutscene_baby.h"
#include "cutscenes/ending/credits.h"
#include "cutscenes/ending/ending_camera.h"
#include "cutscenes/ending/surface.h"
#include "cutscenes/theatre.h"

namespace sorvane {
namespace {

// Every credit that comes up before the condition holds, name first, without its spaces.
std::vector<std::string> credits_until(Theatre& ending, const std::function<bool()>& done) {
    std::vector<std::string> lines;
    std::set<std::uint32_t> seen;
    // The condition doubles as a hook for each frame. Letters first seen in the same frame form
    // one credit, so the credits stay apart even if older letters are still flying.
    ending.wait_for([&] {
        std::string line;
        for (const AreaClearLetter& flying : ending.world().all<AreaClearLetter>()) {
            // The insertion succeeds only on the first sighting of a letter, so none is counted
            // twice.
            if (seen.insert(flying.handle().id).second && flying.letter != ' ') line += flying.letter;
        }
        if (!line.empty()) lines.push_back(line);
        return done();
    });
    return lines;
}

TEST(Ending, RollsTenCreditsSurfacesAndReturnsToTheTitle) {
    for (const double width : {960, 1200}) {
        Theatre ending("Ending", width);
        const auto lines = credits_until(ending, [&] { return ending.plays(snd_splash) > 0; });
        ASSERT_EQ(lines.size(), 10U);
        EXPECT_EQ(lines.back(), "...YOU!THANKS");
        // No letter may still be on screen when the surface is reached.
        for (const AreaClearLetter& letter : ending.world().all<AreaClearLetter>()) EXPECT_LT(letter.y, 0);
        EXPECT_EQ(ending.plays(snd_thud), 0) << "a child touches the terrain, or another child";
        EXPECT_EQ(ending.plays(snd_ending_theme), 1);
        EXPECT_EQ(ending.stand_ins.storage.saves, 1);

        ending.run(80);
        EXPECT_EQ(ending.plays(snd_splash), 15);
        const double water_line = ending.the<EndingWater>().y;
        for (const EndingExitBaby& child : ending.world().all<EndingExitBaby>()) {
            // Each child must straddle the water line, with its top above and its bottom below.
            EXPECT_TRUE(child.on_screen() && child.y < water_line && child.bbox_bottom() > water_line);
        }

        ASSERT_TRUE(ending.wait_for([&] { return ending.count("end") == 3; }));
        EXPECT_TRUE(ending.the<Helicopter>().on_screen());
        EXPECT_TRUE(ending.stand_ins.audio.looping(snd_helicopter));
        EXPECT_EQ(ending.run_out(), 360 - 24);
        EXPECT_EQ(ending.room(), "Title");
        EXPECT_FALSE(ending.stand_ins.audio.looping(snd_helicopter));
    }
}

TEST(Ending, TwoChildrenStandOutAndTheCycleCountsThroughThem) {
    Theatre ending("Ending");
    // The leading zero lets an index be the number of the child, counted from 1.
    std::vector<int> colours{0};
    for (const CutsceneBaby& child : ending.world().all<CutsceneBaby>()) colours.push_back(child.colour);
    ASSERT_GT(colours.size(), 33U);
    // Children 23 and 32 stand out with 13 and 14, yet they use up their turns: 24 gets 4 and 33
    // gets 3, as if the two before them had been 3 and 2.
    EXPECT_THAT((std::array{colours[1], colours[23], colours[24], colours[32], colours[33]}),
                testing::ElementsAre(1, 13, 4, 14, 3));
}

TEST(Ending, AShakeHoldsUpTheClimbAndLeavesTheCameraOnItsLine) {
    Theatre calm("Ending");
    Theatre shaken("Ending");
    shaken.run(100);
    shaken.the<EndingCamera>().shakeValue = 0.8;
    shaken.run(50);
    // The shake costs 8 frames of climbing, so 150 shaken frames must end where 142 calm ones do.
    calm.run(150 - 8);
    EXPECT_EQ(shaken.game().camerax, calm.game().camerax);
    EXPECT_NEAR(shaken.game().cameray, calm.game().cameray, tolerance);
}

} // namespace
} // namespace sorvane
