/*
 * Checks the hops, dashes and hurt phases of four bosses, with the crusher and the spikes that
 * belong to them. Arena sets a boss between two markers, and its prick lays spikes on him for one
 * frame, so a test can choose the moment and the place of a hit. Exact positions and frame counts
 * are compared on purpose: they catch a phase that starts early, lasts too long or is skipped.
 */
#include "bosses/fight.h"
#include "bosses/older/boss2/boss2.h"
#include "bosses/older/boss3/boss3.h"
#include "bosses/older/boss3/crusher.h"
#include "bosses/older/boss4/boss4.h"
#include "bosses/older/boss5/boss5.h"
#include "bosses/older/boss_spikes.h"

namespace sorvane {
namespace {

constexpr double floor_y = Scene::floor_y;
// The ground the boss may use runs from here to right_edge; the left marker stands 32 further out,
// so that its inner side falls on this line.
constexpr double left_edge = 320;
constexpr double right_edge = 1120;

// The hall, with markers that keep the boss well away from the hero.
class Arena : public Scene {
public:
    Arena(const std::string& boss, Vec2 at) : Scene(Scene::hall()) {
        place("boss_boundary_left", {left_edge - 32, 0}).place("boss_boundary_right", {right_edge, 0});
        place(boss, at);
    }

    // Touches the boss with something deadly for one frame, from that far to its right.
    void prick(Boss& boss, double offset = 0) {
        // The offset counts from his left side, so a negative one puts the spikes' origin outside
        // his box.
        Actor* spikes = boss.create_named("spikes_up", {boss.bbox_left() + offset, boss.centre().y});
        run(1);
        // Left in place, the spikes could hit him again as soon as he has recovered.
        spikes->remove();
    }
};

TEST(Boss2, HangsWhereSheIsHitAndThenHopsFaster) {
    Arena arena("boss2", {900, floor_y - 96});
    auto& boss = begin_fight<Boss2>(arena);
    arena.run(20);
    EXPECT_EQ(arena.stand_ins.audio.plays(snd_big_thud), 0) << "her first landing is silent";
    EXPECT_DOUBLE_EQ(boss.hspeed, -units(12));

    arena.prick(boss);
    // Taken after the first prick. The second one and the 22 frames that follow must neither move
    // her nor cost another hit.
    const Vec2 hit_at = boss.position();
    arena.prick(boss);
    arena.run(22);
    EXPECT_EQ(boss.position(), hit_at);
    EXPECT_EQ(boss.hits_left(), 3);

    ASSERT_TRUE(arena.run_until([&] { return boss.vspeed < 0; }));
    // Her speed of 12 units grows by three tenths, to 15.6, still to the left.
    EXPECT_DOUBLE_EQ(boss.hspeed, -units(12) * 1.3);
    // The first thud to be heard is that of the fall after the hit.
    EXPECT_EQ(arena.stand_ins.audio.plays(snd_big_thud), 1);
}

TEST(Boss2, KeepsHoppingBetweenTheMarkers) {
    Arena arena("boss2", {900, floor_y - 96});
    auto& boss = begin_fight<Boss2>(arena);
    for (const Side way : {Side::right, Side::left}) {
        // She sets out to the left, so the first turn to the right happens at the left marker and
        // the turn back at the right one.
        ASSERT_TRUE(arena.run_until([&] { return toward(way, boss.hspeed) > 0; }));
        if (way == Side::right)
            EXPECT_NEAR(boss.bbox_left(), left_edge - 6, 8);
        else
            EXPECT_NEAR(boss.bbox_right(), right_edge - 32 + 6, 8);
    }
}

TEST(Boss3, TheCrusherReboundsFromHimButLiesAfterAMiss) {
    constexpr double rest_y = floor_y - 368;
    Arena arena("boss3", {1000, floor_y - 128});
    arena.place("boss3_crusher", {900, rest_y});
    auto& boss = begin_fight<Boss3>(arena);
    auto& crusher = arena.the<Boss3Crusher>();

    crusher.drop_crusher();
    ASSERT_TRUE(arena.run_until([&] { return boss.hits_left() == 4; }, {}, 30));
    EXPECT_EQ(arena.count("boss3_fry"), 2);
    EXPECT_EQ(arena.run_until([&] { return boss.hspeed < 0; }), 60);
    EXPECT_DOUBLE_EQ(boss.hspeed, -units(12) * 1.1);
    // By the time he walks again, 60 frames after the hit, the crusher is already back up.
    EXPECT_EQ(crusher.y, rest_y);

    // Gives him time to walk out from under the crusher, so that the next drop misses.
    arena.run(60);
    crusher.drop_crusher();
    arena.run(100);
    // This call comes while the crusher lies on the ground and must change nothing: 140 frames
    // after the drop it is still 224 down, and by frame 170 it is up again.
    crusher.drop_crusher();
    arena.run(40);
    EXPECT_EQ(crusher.y, rest_y + 224);
    arena.run(30);
    EXPECT_EQ(crusher.y, rest_y);
    EXPECT_EQ(boss.hits_left(), 4);
}

TEST(Boss3, TurnedBeforeTheFightHeStillKeepsToHisYard) {
    // The hero lies buried behind him, beyond the yard's wall.
    std::vector<std::string> rows = Scene::hall();
    // Puts the start mark at column 37 of the solid floor row, so the hero is inside the ground to
    // the right of the wall.
    rows[16] = std::string(37, '#') + "S##";
    // The wall is two tiles high at column 20, x 640, which is the limit checked at the end.
    rows[15][20] = rows[14][20] = '#';
    Scene scene(rows);
    scene.place("boss3", {200, floor_y - 128}).start().run(100);
    // He has turned to the right before the fight; the test means nothing otherwise.
    ASSERT_GT(scene.the<Boss3>().hspeed, 0);

    auto& boss = begin_fight<Boss3>(scene);
    EXPECT_LT(boss.hspeed, 0);
    EXPECT_FALSE(scene.run_until([&] { return boss.x < 0 || boss.x > 640; }));
}

TEST(Boss4, LandsUnharmedOnRestingSpikes) {
    Arena arena("boss4", {800, floor_y - 142});
    // Nine sets, from x 320 to 1088, so that wherever he lands there are spikes near.
    for (double x = left_edge; x < right_edge; x += 96) arena.place("boss4_spikes", {x, floor_y - 64});
    auto& boss = begin_fight<Boss4>(arena);
    arena.run(600);
    EXPECT_EQ(boss.hits_left(), 4);
}

TEST(Boss4, SpikedBeforeTheFightHeComesDownAgain) {
    Arena arena("boss4", {800, floor_y - 142});
    arena.place("boss4_spikes", {800, floor_y - 64}).start();
    auto& boss = arena.the<Boss4>();
    arena.the<FloorSpikes>().thrust_spikes();
    // The hit has to land without a fight in progress, which is why the fight begins further down.
    ASSERT_TRUE(arena.run_until([&] { return boss.hits_left() == 3; }));
    arena.run(120);
    EXPECT_EQ(boss.y, floor_y - 142);

    begin_fight<Boss4>(arena);
    // Ten frames are enough only if the early hit has left no unfinished state behind.
    EXPECT_TRUE(arena.run_until([&] { return boss.vspeed < 0; }, {}, 10));
}

TEST(Boss5, CrashesUnharmedAndDashesBack) {
    Arena arena("boss5", {900, floor_y - 103});
    auto& boss = begin_fight<Boss5>(arena);
    EXPECT_EQ(arena.run_until([&] { return boss.hspeed < 0; }), 60);
    ASSERT_TRUE(arena.run_until([&] { return boss.hspeed > 0; }));
    EXPECT_NEAR(boss.x, left_edge, 4);
    // The limit of 49 units tells a dash from the slower recoil, which already moves him to the
    // right.
    EXPECT_EQ(arena.run_until([&] { return boss.hspeed > units(49); }), 120);
    EXPECT_EQ(boss.hits_left(), 3);
}

TEST(Boss5, GoesOnDashingWheneverAndFromWhicheverSideHeIsHit) {
    for (const double offset : {-16, 16}) {
        // Delays from 0 to 238 in steps of 7 spread the hit over his 60 frames of waiting, the
        // dash, the recoil and the 120 frames after it. Each pair of delay and offset gets a fresh
        // arena.
        for (int delay = 0; delay < 240; delay += 7) {
            Arena arena("boss5", {900, floor_y - 103});
            auto& boss = begin_fight<Boss5>(arena);
            arena.run(delay);
            arena.prick(boss, offset);
            ASSERT_EQ(boss.hits_left(), 2);
            arena.run(200);
            EXPECT_TRUE(arena.run_until([&] { return magnitude(boss.hspeed) > units(49); }, {}, 200))
                << "hit after " << delay << " frames from " << offset;
        }
    }
}

TEST(WallSpikes, TheFirstOfAWallAnswersForAll) {
    Scene scene(Scene::hall());
    // The first spikes on the left carry number 1, while the second are given none and have to
    // follow the first.
    scene.place("boss5_spike_left", {400, 0}, {{"button_number", 1.0}}).place("boss5_spike_left", {400, 100});
    scene.place("boss5_spike_right", {800, 0}).start();
    const auto places = [&] {
        std::vector<double> xs;
        // Gathers left and right spikes alike, in the order in which the test placed them.
        for (const WallSpikes& spikes : scene.world().all<WallSpikes>()) xs.push_back(spikes.x);
        return xs;
    };
    const auto press = [&](int number) {
        for (WallSpikes& spikes : scene.world().all<WallSpikes>()) spikes.set_off(number);
        scene.run(48 + 12);
    };

    press(1);
    // Both on the left have come out by 48, from 400 to 448, and the right ones have not moved.
    EXPECT_EQ(places(), (std::vector<double>{448, 448, 800}));
    press(0);
    // Now the right ones are out, 48 to the left of 800, and the left wall is home again although
    // its second part was given no number.
    EXPECT_EQ(places(), (std::vector<double>{400, 400, 752}));
}

} // namespace
} // namespace sorvane
