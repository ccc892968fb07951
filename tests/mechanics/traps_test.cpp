/*
 * Sends the hero into hazards, or under and onto things that fall, and checks where and when he
 * dies or what spares him. A test usually walks him to a spot with walk_to() and then lets dies()
 * run on, so the chosen spot decides the outcome. Pits and gaps are given in tiles of 32 while
 * props use pixels, and the two must agree. Cases in which he survives go on to check where the
 * falling thing came to rest.
 */
#include <gtest/gtest.h>

#include "art/mechanics/hazards.h"
#include "baked/sounds.h"
#include "fixtures.h"
#include "mechanics/traps/falling_block.h"
#include "mechanics/traps/fixed_hazard.h"

namespace sorvane {
namespace {

TEST(FixedHazards, KillAndKeepTheirMarginsHoweverTheyAreStretched) {
    for (const char* kind :
         {"spikes_up", "spikes_down", "spikes_left", "spikes_right", "hurt_area", "sauce_pool"}) {
        Scene scene(Scene::hall());
        scene.place(kind, on_floor(160), {}, Vec2{320, 32}).emerge();
        EXPECT_TRUE(dies(scene, {Key::right})) << kind;
        // The box is stretched to 320 by 32 from x 160. If the margin at its edge grew with the
        // stretch, he would get further in than 13 pixels from 162.
        EXPECT_NEAR(scene.hero().x, 162, 13) << kind;
    }
}

TEST(HurtArea, DrainsAtTheGoalOfLevel49Alone) {
    for (const char* room : {"Level48", "Level49"}) {
        Scene scene(Scene::hall(), room);
        scene.place("hurt_area", on_floor(800)).place("baby", on_floor(320)).emerge();
        scene.run_until([&] { return scene.hero().exiting; }, {Key::right});
        // Level49 removes the hazard once he has reached the baby; Level48 goes through the same
        // exit and keeps it.
        EXPECT_EQ(scene.count<HurtArea>(), room == std::string("Level48") ? 1 : 0);
    }
}

TEST(HurtArea, WearsTheLookOfItsWorldOnTheSameBox) {
    std::vector<Box> boxes;
    for (const auto& [room, look] : {std::pair{"Level22", &spr_hurt_area},
                                     {"Level48", &spr_hurt_area_sea},
                                     {"Level40", &spr_bilge_pool}}) {
        Scene scene(Scene::hall(), room);
        scene.place("hurt_area", on_floor(800), {}, Vec2{320, 32}).emerge();
        const Actor& pool = *scene.named("hurt_area");
        EXPECT_TRUE(pool.shows(*look)) << room;
        boxes.push_back(pool.box());
    }
    // The three sprites differ, but the area that hurts must not change with the look.
    EXPECT_EQ(boxes[0], boxes[1]);
    EXPECT_EQ(boxes[0], boxes[2]);
}

TEST(Quicksand, LeavesASecondToJumpOut) {
    // The pit starts at tile 6 and is 6 wide, which is x 192 and width 192, just what the sand
    // below covers.
    Scene scene(hall_with_pit(6, 6));
    scene.place("quicksand_area", {192, floor_y}, {}, Vec2{192, 96}).emerge();
    scene.run_until([&] { return scene.hero().in_quicksand(); }, {Key::right});
    // He survives the first 60 frames and dies within the next 30, so the limit lies between
    // frames 61 and 90.
    EXPECT_FALSE(dies(scene, {}, 60));
    EXPECT_TRUE(dies(scene, {}, 30));
}

TEST(FallingBlock, CrushesWhoeverStaysUnderItAndSparesWhoeverRuns) {
    for (const char* kind : {"falling_blocks", "medium_falling_block"}) {
        for (const bool stays : {true, false}) {
            Scene scene(Scene::hall());
            scene.place(kind, {192, 256}).emerge();
            const auto& block = scene.the<FallingBlock>();
            walk_to(scene, stays ? 220 : 340);
            ASSERT_EQ(dies(scene), stays) << kind;
            if (stays) continue;

            EXPECT_EQ(block.bbox_bottom(), floor_y - 1);
            // Once landed, the block is an ordinary wall: walking into it stops him at its edge
            // and does not kill.
            EXPECT_FALSE(dies(scene, {Key::left}));
            EXPECT_EQ(scene.hero().bbox_left(), block.bbox_right() + 1);
        }
    }
}

TEST(FallingBlock, CarriesDownAHeroWhoStandsOnIt) {
    Scene scene(hall_with_pit(6, 2));
    scene.place("medium_falling_block", {192, floor_y});
    walk_to(scene.emerge(), 216);
    // These frames also give the block time to sink by 32 with him on it, which the next check
    // reads.
    EXPECT_FALSE(dies(scene));
    EXPECT_EQ(scene.the<FallingBlock>().y, floor_y + 32);
    EXPECT_TRUE(scene.hero().on_platform());
}

TEST(FallingBlock, StopsAtTheRoomsBottomOverAGap) {
    Scene scene(hall_with_gap(6, 3));
    // The platform spans the gap so that the hero can cross. It does not hold the block, which
    // ends up far below.
    scene.place("platform1", {192, floor_y}, {}, Vec2{96, 16}).place("falling_blocks", {192, 256});
    walk_to(scene.emerge(), 340);
    scene.run(120);
    // The room is 17 tiles of 32 high, so the last pixel row is 543.
    EXPECT_EQ(scene.the<FallingBlock>().bbox_bottom(), 17 * 32 - 1);
}

TEST(FallingBlock, SinksInSandAnywhereBelowItAndInNoOther) {
    const struct {
        double x;
        bool sinks;
    } cases[] = {{192, true}, {512, true}, {96, false}, {576, false}};
    // The sand reaches from 192 to 192 + 384 = 576. Blocks at 192 and 512 are over it; 96 is left
    // of it and 576 starts where it ends.
    for (const auto& [x, sinks] : cases) {
        Scene scene(hall_with_pit(6, 12));
        scene.place("quicksand_area", {192, floor_y}, {}, Vec2{384, 96});
        scene.place("platform1", {192, floor_y - 2}, {}, Vec2{384, 16})
            .place("medium_falling_block", {x, 256});
        ASSERT_TRUE(walk_to(scene.emerge(), 800));
        scene.run(600);
        EXPECT_EQ(scene.count<FallingBlock>(), sinks ? 0 : 1) << x;
    }
}

TEST(FallingSpike, KillsOnlyWhileItFalls) {
    // The first spike falls on him, the second falls after he has walked on to 320. The third
    // starts only 40 above the floor and does not hurt him, though he walks to the same 204.
    const struct {
        double y;
        double walk;
        bool kills;
    } cases[] = {{256, 204, true}, {256, 320, false}, {floor_y - 40, 204, false}};
    for (const auto& [y, walk, kills] : cases) {
        Scene scene(Scene::hall());
        walk_to(scene.place("falling_spike", {192, y}).emerge(), walk);
        EXPECT_EQ(dies(scene), kills);
        if (kills) continue;
        EXPECT_EQ(scene.count("falling_spike") + scene.count("falling_spike_sensor"), 0);
    }
}

TEST(CollapsingGround, CrumblesAMomentAfterHeStepsOnIt) {
    Scene scene(hall_with_pit(6, 1));
    scene.place("collapsing_ground", {192, floor_y}).emerge();
    // Trembling marks his first step on the ground, and the 48 frames are counted from there.
    scene.run_until([&] { return scene.named("collapsing_ground")->trembling; }, {Key::right});
    EXPECT_EQ(frames_until_count(scene, "collapsing_ground", 0), 48);
}

TEST(HiddenSpike, KeepsATwoSecondRhythmAndKillsOnlyWhileOut) {
    Scene scene(Scene::hall());
    scene.place("hidden_spike", on_floor(128), {set("delay", 0.5)});
    // hidden_spike_hurt exists while the spike is out. It is out for 48 frames and in for 72,
    // which makes 120, or two seconds. The delay of 0.5 adds 36 frames before the first time.
    EXPECT_EQ(frames_until_count(scene, "hidden_spike_hurt", 1), 36 + 72);
    EXPECT_EQ(frames_until_count(scene, "hidden_spike_hurt", 0), 48);
    EXPECT_EQ(frames_until_count(scene, "hidden_spike_hurt", 1), 72);

    scene.emerge();
    // Starting when the spike is in leaves him time to reach 140 unharmed; he then dies when it
    // comes out.
    frames_until_count(scene, "hidden_spike_hurt", 0);
    EXPECT_TRUE(walk_to(scene, 140));
    EXPECT_TRUE(dies(scene));
}

} // namespace
} // namespace sorvane
