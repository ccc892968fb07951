/*
 * Follows a loaf, made of the leading Boss13 and two slices, as it hops over a moat of soup, and
 * checks what happens when the soup rises. Tests set the soup off directly, and each completed
 * rise costs the loaf one hit. Positions of the slices are measured from the leader, so they show
 * both the spacing and which side is behind.
 */
#include "bosses/boss13/boss13.h"

#include <gmock/gmock.h>

#include <numeric>

#include "bosses/boss13/soup.h"
#include "bosses/fight.h"
#include "mechanics/crates/float_crate.h"

namespace sorvane {
namespace {

constexpr Vec2 loaf_place{1000, Scene::floor_y - 104};
constexpr double soup_y = Scene::floor_y + 48;
// After these 282 frames the soup is expected back at its own level, ready to be set off again.
constexpr int one_rise = 24 + 258;

// The soup stops short of the hero's corner.
Boss13& begin_moat_fight(Scene& scene) {
    scene.place("boss13", loaf_place)
        .place("boss13_water", {300, soup_y}, {}, Vec2{900, 160})
        .place("float_crate", {640, soup_y - 14});
    // The room must be fully placed before this call, which starts it and runs to the first frame
    // of the fight.
    return begin_fight<Boss13>(scene);
}

std::vector<double> places_behind_leader(Scene& scene) {
    std::vector<double> gaps;
    for (const Boss13Slice& slice : scene.world().all<Boss13Slice>())
        gaps.push_back(to_pixel(slice.x - scene.the<Boss13>().x));
    return gaps;
}

TEST(Boss13, HopsTwiceEachWayAndRegroupsBehindItsLeader) {
    Scene scene(Scene::hall());
    const Boss13& boss = begin_moat_fight(scene);
    scene.run(480);
    // Two hops of 274 to the left and 20 back for the turn: 1000 - 548 + 20 = 472. The slices are
    // now on his left, behind a leader about to go right.
    EXPECT_NEAR(boss.x, loaf_place.x - 2 * 274 + 20, 1);
    EXPECT_THAT(places_behind_leader(scene), testing::ElementsAre(-12, -24));

    scene.run(466);
    EXPECT_NEAR(boss.x, loaf_place.x, 0.01);
    EXPECT_EQ(boss.y, loaf_place.y);
    EXPECT_THAT(places_behind_leader(scene), testing::ElementsAre(12, 24));
}

// Each slice's first hop after the fight starts, and the frames on which it shows a crouch.
TEST(Boss13, SlicesHopThirtySixFramesApartAndCrouchOnlyOnLanding) {
    Scene scene(Scene::hall());
    // The leader comes first, so index 0 is the front of the loaf.
    std::vector<const Actor*> slices{&begin_moat_fight(scene)};
    for (const Boss13Slice& slice : scene.world().all<Boss13Slice>()) slices.push_back(&slice);

    // Zero means not seen yet, which works because frames are counted from 1.
    std::vector<int> hopped(slices.size()), landed(slices.size());
    std::vector<std::vector<int>> crouching(slices.size());
    // The third slice hops at frame 114 and lands after 194, so 230 frames take in its whole
    // crouch but end before any slice crouches a second time.
    for (int frame = 1; frame <= 230; ++frame) {
        scene.run(1);
        for (std::size_t each = 0; each < slices.size(); ++each) {
            const Actor& slice = *slices[each];
            if (!hopped[each] && slice.vspeed < 0) hopped[each] = frame;
            if (hopped[each] && !landed[each] && slice.vspeed == 0) landed[each] = frame;
            if (slice.sprite_index->name.ends_with("_crouch")) crouching[each].push_back(frame);
        }
    }
    EXPECT_THAT(hopped, testing::ElementsAre(42, 78, 114));
    for (std::size_t each = 0; each < slices.size(); ++each) {
        // The first zero vspeed after a hop is taken for the landing. Requiring more than 80
        // frames rules out a zero near the top of the arc.
        ASSERT_GT(landed[each], hopped[each] + 80);
        std::vector<int> landing(6);
        // Fills in six consecutive frames beginning with the landing, the only ones on which a
        // crouch may show.
        std::iota(landing.begin(), landing.end(), landed[each]);
        EXPECT_EQ(crouching[each], landing) << "slice " << each + 1;
    }
}

TEST(Boss13, OneRiseIsOneHitHoweverOftenItIsAskedFor) {
    Scene scene(Scene::hall());
    const Boss13& boss = begin_moat_fight(scene);
    Boss13Water& soup = scene.the<Boss13Water>();
    soup.set_off(0);
    ASSERT_TRUE(scene.run_until([&] { return boss.hits_left() == 3; }));
    // While hurt, no part of the loaf may harm the hero.
    for (const Hazard& slice : scene.world().all<Boss13Slice>()) EXPECT_TRUE(slice.spares_hero());
    EXPECT_TRUE(boss.spares_hero());
    EXPECT_NEAR(scene.the<FloatCrate>().y, soup.y - 12, 4);

    // This second request comes during the same rise, so it must neither cost another hit nor
    // start the soup again.
    soup.set_off(0);
    scene.run(30);
    EXPECT_FALSE(boss.spares_hero());
    scene.run(one_rise);
    EXPECT_EQ(boss.hits_left(), 3);
    EXPECT_EQ(soup.y, soup_y);
    EXPECT_FALSE(scene.stand_ins.audio.looping(snd_bubbling));
}

TEST(Boss13, LeavesThreeRemainsButOneKeyAndGrantsOnlyAsTheyBurst) {
    Scene scene(Scene::hall());
    begin_moat_fight(scene);
    for (int rise = 0; rise < 3; ++rise) {
        scene.the<Boss13Water>().set_off(0);
        // The extra frame lets the rise finish completely, so that the next request is not
        // swallowed by it.
        scene.run(one_rise + 1);
    }
    scene.the<Boss13Water>().set_off(0);
    ASSERT_TRUE(scene.run_until([&] { return scene.count<Boss13>() == 0; }));
    EXPECT_EQ(scene.count<Boss13Slice>() + scene.count("boss13_outline"), 0);

    // The achievement must come on frame 132 exactly, hence 131 frames without it and then one
    // more.
    scene.run(131);
    EXPECT_THAT(scene.stand_ins.achievements(), testing::IsEmpty());
    scene.run(1);
    EXPECT_THAT(scene.stand_ins.achievements(), testing::ElementsAre("ACH_ZARO"));
    EXPECT_EQ(scene.count("key"), 1);
    // Three bursts but one key: only one of the remains leaves it.
    EXPECT_EQ(scene.stand_ins.audio.plays(snd_explode), 3);
}

} // namespace
} // namespace sorvane
