/*
 * Plays the fight with Boss11 in a small hall and checks his throwing rhythm, the button and crate
 * cycle, his change of ends and his defeat. A pressed button brings a crate from the generator,
 * which either hits him or falls to the catcher that gives the button back. Some tests walk the
 * hero onto the button, while others drop crates straight on the boss to skip that part.
 */
#include "bosses/boss11/boss11.h"

#include <gmock/gmock.h>

#include "bosses/boss11/ring.h"
#include "bosses/fight.h"
#include "enemies/shots/sausages.h"
#include "mechanics/crates/crates.h"
#include "mechanics/platforms/platform1.h"

namespace sorvane {
namespace {

constexpr double boss_y = 100; // high up, so that he and his sausages leave the hero alone
// A hidden button is sunk by the same 32 pixels, so the tests look for it at button_y + 32.
constexpr double button_y = Scene::floor_y - 32;

// The hero starts just left of the first button.
void build_ring(Scene& scene) {
    // The tests read barriers and buttons in the order they are placed here, left one first. The
    // second button starts hidden.
    scene.place("boss11", {200, boss_y})
        .place("boss_boundary_left", {40, 0})
        .place("boss_boundary_right", {1000, 0})
        .place("boss_button", {128, button_y}, {{"boss", 11.0}, {"button_number", 1.0}, {"left", true}})
        .place("boss_button", {800, button_y}, {{"boss", 11.0}, {"button_number", 2.0}, {"hide", true}})
        .place("boss11_barrier", {400, 40}, {{"left", true}})
        .place("boss11_barrier", {900, 40})
        .place("platform1_left", {700, 300})
        .place("boss11_crate_generator", {560, 300})
        .place("boss11_crate_destroy", {560, button_y});
}

// The field is a member of the common base Instance, so one helper reads x or y from whichever
// kind is asked for.
template <class Kind>
std::vector<double> each(Scene& scene, double Instance::*field) {
    std::vector<double> values;
    for (const Kind& instance : scene.world().all<Kind>()) values.push_back(instance.*field);
    return values;
}

void drop_crate_on(Boss11& boss) {
    boss.create<BigCrate>(boss.position());
}

TEST(Boss11, ThrowsEveryFourSeconds) {
    Scene scene(Scene::hall());
    build_ring(scene);
    begin_fight<Boss11>(scene);
    const auto thrown = [&] { return scene.count<BigSausage>() == 1; };
    ASSERT_TRUE(scene.run_until(thrown));
    EXPECT_GT(scene.the<BigSausage>().hspeed, 0);
    // Four seconds are 240 frames: 230 here and exactly 10 more below. The first sausage must be
    // gone by then, or the wait would end early.
    scene.run(230);
    EXPECT_EQ(scene.run_until(thrown), 10);
}

TEST(Boss11, AMissedCrateGivesTheButtonBack) {
    Scene scene(Scene::hall());
    build_ring(scene);
    begin_fight<Boss11>(scene);
    ASSERT_TRUE(scene.run_until([&] { return scene.count<BigCrate>() == 1; }, {Key::right}));
    // The left barrier has moved 128 pixels, from 400 to 272, by the time the crate appears; the
    // right one has not moved.
    EXPECT_THAT(each<Boss11Barrier>(scene, &Instance::x), testing::ElementsAre(272, 900));

    // The boss is far from the crate's path at x 560, so it falls to the catcher. Without a hit
    // the first button comes back and the second stays sunk.
    scene.run(90, {Key::right});
    EXPECT_EQ(scene.count<BigCrate>(), 0);
    EXPECT_THAT(each<BossButton>(scene, &Instance::y), testing::ElementsAre(button_y, button_y + 32));
    // The hero has walked past the button, so he turns left to press it again.
    EXPECT_TRUE(scene.run_until([&] { return scene.count<BigCrate>() == 1; }, {Key::left}));
}

TEST(Boss11, ChangesEndsAfterAHitAndShrugsOffCratesMeanwhile) {
    Scene scene(Scene::hall());
    build_ring(scene);
    Boss11& boss = begin_fight<Boss11>(scene);
    for (int crate = 0; crate < 2; ++crate) {
        drop_crate_on(boss);
        // Twenty frames is too soon for a second hit to count, so two crates cost him one of his
        // three hits.
        scene.run(20);
    }
    EXPECT_EQ(boss.hits_left(), 2);
    EXPECT_EQ(scene.count<BigCrate>(), 0);

    scene.run(100);
    EXPECT_EQ(boss.x, 840);
    EXPECT_EQ(scene.the<Platform1>().x, 732);
    // Now the right barrier is the open one, at 900 - 128 = 772.
    EXPECT_THAT(each<Boss11Barrier>(scene, &Instance::x), testing::ElementsAre(400, 772));
    EXPECT_THAT(each<BossButton>(scene, &Instance::y), testing::ElementsAre(button_y, button_y));
    ASSERT_TRUE(scene.run_until([&] { return scene.count<BigSausage>() == 1; }));
    EXPECT_LT(scene.the<BigSausage>().hspeed, 0);
}

TEST(Boss11, TheThirdHitEndsTheMusicAndTheButtons) {
    Scene scene(Scene::hall());
    build_ring(scene);
    begin_fight<Boss11>(scene);
    for (int hit = 0; hit < 3; ++hit) {
        drop_crate_on(scene.the<Boss11>());
        // Long enough for him to settle at the other end, so that the next crate counts.
        scene.run(140);
    }
    EXPECT_EQ(scene.count<Boss11>(), 0);
    EXPECT_EQ(scene.count("key"), 1);
    EXPECT_FALSE(scene.stand_ins.audio.looping(snd_boss_theme));
    EXPECT_THAT(scene.stand_ins.achievements(), testing::ElementsAre("ACH_PIZZA_SLICE"));

    // The catcher has nobody left to ask for a button.
    scene.hero().create<BigCrate>({560, 300});
    scene.run(90);
    for (const BossButton& button : scene.world().all<BossButton>()) EXPECT_TRUE(button.hide);
}

} // namespace
} // namespace sorvane
