/*
 * Places props in a small hall, moves the hero or lets frames pass, and checks what remains:
 * instance counts, sprites, flags and sounds played. Props are placed before start() or emerge(),
 * so they are there when the hero comes out. Tables of cases build a new Scene inside the loop, so
 * that one case leaves nothing behind for the next.
 */
#include <gtest/gtest.h>

#include "art/mechanics/bars.h"
#include "baked/sounds.h"
#include "fixtures.h"
#include "mechanics/props/brick_wall.h"
#include "mechanics/props/climbing_thing.h"
#include "mechanics/roles.h"

namespace sorvane {
namespace {

class Rodent final : public Marker, public Mutable {
public:
    static constexpr std::string_view name = "test_rodent";
    void mutate() override { mutant = true; }

    bool mutant = false;
};

TEST(CollectableStar, IsTakenByTouchAndOnceHeldShowsOnlyInTimerMode) {
    // The room is Level3, so 3 in held means that this level's star is already owned, and 4 that
    // another's is. An owned star leaves star_collected false unless timer mode is on.
    const struct {
        int held;
        bool timer_mode;
        bool shown;
    } cases[] = {{4, false, true}, {3, false, false}, {3, true, true}};
    for (const auto& [held, timer_mode, shown] : cases) {
        Scene scene(Scene::hall(), "Level3");
        scene.place("collectable_star", on_floor(160, 40));
        scene.game().stars_list = {held};
        scene.game().timer_mode = timer_mode;
        walk_to(scene.emerge(), 240);
        EXPECT_EQ(scene.hero().star_collected, shown);
        EXPECT_EQ(scene.count("collectable_star"), 0);
    }
}

TEST(ClimbingThing, ARowHasBracketsAtItsEndsAndCarriesTheHeroAlong) {
    Scene scene(Scene::hall(), "SewerTest");
    // 64, 96 and 128 are 32 apart and join into one row; 400 stands alone and takes the right-hand
    // piece.
    for (const double x : {64, 96, 128, 400}) scene.place("climbing_thing", on_floor(x, 96));
    scene.emerge().run(30);
    std::vector<const Sprite*> pieces;
    for (const auto& bar : scene.world().all<ClimbingThing>()) pieces.push_back(bar.sprite_index);
    EXPECT_EQ(pieces, (std::vector{&spr_climbing_thing_space_left, &spr_climbing_thing_space,
                                   &spr_climbing_thing_space_right, &spr_climbing_thing_space_right}));

    leap(scene);
    walk_to(scene, 150);
    EXPECT_TRUE(scene.hero().climbing());
}

TEST(Drips, BurstHarmlesslyOnTheHeroOrAMarkerAndNeverPileUp) {
    Scene scene(Scene::hall());
    scene.place("drip_generator", {72, 320})
        .place("drip_generator", {400, 320})
        .place("drip_end", {400, floor_y});
    scene.place("drip_generator", {600, 320}).emerge();
    // run_until gives an empty optional when its 5000 frames run out, so this passes if neither
    // condition was met in that time.
    EXPECT_FALSE(scene.run_until([&] { return scene.count("drop") > 7 || scene.hero().dead; }, {}, 5000));
    EXPECT_GT(scene.stand_ins.audio.plays(snd_drop), 20);
}

TEST(Drips, MutateAMouseOnlyOnScreen) {
    Scene scene(Scene::hall());
    scene.run(2);
    for (const double x : {600, 1150}) {
        const auto& mouse = scene.world().create<Rodent>({x, 300}, 0);
        // The drop starts at the mouse's centre, so one frame is enough for a hit and the position
        // alone decides.
        scene.world().create_named("drop", mouse.centre(), 0);
        scene.run(1);
        EXPECT_EQ(mouse.mutant, x == 600);
    }
}

TEST(Props, ThatAreSpawnedClearThemselvesAway) {
    for (const char* kind :
         {"bubble", "heart", "star", "leaf", "snow_flake", "brick_wall_brick", "crate_debris"}) {
        Scene scene(Scene::hall(), "DesertTest");
        scene.place(kind, {400, 300}).run(10);
        // A kind that vanished at once would otherwise pass the next check.
        EXPECT_EQ(scene.count(kind), 1) << kind;
        EXPECT_TRUE(frames_until_count(scene, kind, 0)) << kind;
    }
}

TEST(Arrow, PointsAtTheHeroUntilHeEmergesButNotAtThePossum) {
    for (const Mode mode : {Mode::normal, Mode::possum}) {
        Scene scene(Scene::hall());
        EXPECT_EQ(in_mode(scene, mode).start().named("arrow")->visible, mode == Mode::normal);
        EXPECT_EQ(scene.emerge().count("arrow"), 0);
    }
}

TEST(BrickWall, BreaksIntoThreeBricks) {
    Scene scene(Scene::hall());
    scene.place("brick_wall", on_floor(320)).start().the<BrickWall>().break_wall();
    EXPECT_EQ(scene.count("brick_wall"), 0);
    EXPECT_EQ(scene.count("brick_wall_brick"), 3);
}

} // namespace
} // namespace sorvane
