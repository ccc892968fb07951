/*
 * Tests Boss14, a head with six body segments that moves as a wave and is hurt by barrels. Hits
 * and misses both order the next barrel, from the left and right chutes in turn, and the tests
 * follow that supply as closely as the movement. The fixture only places the room, so each test
 * can set its options before it starts the scene.
 */
#include "bosses/boss14/boss14.h"

#include <gmock/gmock.h>

#include "art/bosses/boss14.h"
#include "baked/sounds.h"
#include "mechanics/crates/crates.h"
#include "support/scene.h"

namespace sorvane {
namespace {

constexpr Vec2 head_start{400, 400};
constexpr Vec2 left_chute{200, 64};
constexpr Vec2 right_chute{1100, 64};

// Both chutes are clear of the chain, so an ordered barrel stays on the floor.
class PartyTime : public testing::Test {
protected:
    PartyTime() {
        scene.place("boss14", head_start)
            .place("boss14_crate_generator", left_chute, {{"left", true}})
            .place("boss14_crate_generator", right_chute)
            .place("boss14_crate_destroy", {600, 32});
    }

    Boss14& boss() { return scene.the<Boss14>(); }

    // The head comes first and the segments follow in chain order, so an index is also the
    // distance from the head.
    std::vector<Vec2> links() {
        std::vector<Vec2> places{boss().position()};
        for (const Boss14Body& segment : scene.world().all<Boss14Body>())
            places.push_back(segment.position());
        return places;
    }

    void begin_fight() {
        // Set before the hero emerges, so that the talk is skipped. The sleeping test leaves it
        // unset because it wants the dialog.
        scene.game().boss_dialog_read[14] = true;
        scene.emerge();
        ASSERT_TRUE(scene.run_until([&] { return boss().fighting(); }));
    }

    void throw_barrel_at(Vec2 place) {
        boss().create<BigCrate>(place).become_barrel();
        // The barrel needs a frame to meet whatever it was placed on.
        scene.run(1);
    }

    // Waits for the barrel on order, if any, and takes it out of play. Its x tells the side.
    std::optional<double> collect_barrel() {
        // Gives the chute time to deliver; with nothing on order the result is empty.
        scene.run(6);
        auto* barrel = scene.world().first<BigCrate>();
        if (!barrel) return {};
        barrel->remove();
        return barrel->x;
    }

    Scene scene{Scene::hall()};
};

TEST_F(PartyTime, SnoresUntilTheHeroComes) {
    scene.start().run(42 * 3);
    EXPECT_EQ(scene.stand_ins.audio.plays(snd_snore), 2);
    EXPECT_EQ(boss().position(), head_start);

    scene.emerge().run(120);
    EXPECT_TRUE(scene.game().dialog_box_open);
    EXPECT_TRUE(boss().shows(spr_boss14_left));
    EXPECT_EQ(scene.count("snooze_z"), 0);
}

TEST_F(PartyTime, AWaveRunsDownTheChainWhichTurnsEndForEnd) {
    begin_fight();
    // Each wait starts where the previous one ended, so the head lifts after 7 frames and each
    // further link 6 frames after the one before.
    for (std::size_t link = 0; link < 7; ++link)
        EXPECT_EQ(scene.run_until([&] { return links()[link].y < head_start.y; }), link == 0 ? 7 : 6);
    EXPECT_TRUE(scene.run_until([&] { return nearly_equal(boss().y, head_start.y - 192); }, {}, 160));

    ASSERT_TRUE(scene.run_until([&] { return boss().shows(spr_boss14_right); }));
    scene.run(240);
    // The head ends six links of 72 pixels from its start, at 400 + 432 = 832. The others trail to
    // its left down to 400, where the head began.
    double x = head_start.x + 432;
    for (const Vec2 link : links()) EXPECT_EQ(link.x, std::exchange(x, x - 72));
    scene.run(600);
    EXPECT_EQ(boss().x, head_start.x);
}

TEST_F(PartyTime, HardModeAndEveryHitQuickenTheWave) {
    scene.game().hard_mode = true;
    begin_fight();
    // One hit on top of hard mode, so both are at work when the wave is timed.
    throw_barrel_at(boss().position());
    scene.run(5);
    EXPECT_EQ(scene.run_until([&] { return nearly_equal(boss().y, head_start.y - 192); }),
              108); // 0.30 s a tile
}

TEST_F(PartyTime, HitsAndMissesOrderBarrelsFromEachSideInTurn) {
    scene.start();
    // Links stand at 472 and 544, so a barrel at 516 touches both and must still cost one hit.
    throw_barrel_at(head_start + Vec2{116, 0}); // across two segments
    EXPECT_EQ(boss().hits_left(), 4);
    EXPECT_TRUE(scene.the<Boss14Body>().flash_white);
    EXPECT_EQ(collect_barrel(), left_chute.x);

    // This one lands on the catcher: no hit, but a new barrel from the other side.
    throw_barrel_at({600, 32});
    EXPECT_EQ(boss().hits_left(), 4);
    EXPECT_EQ(collect_barrel(), right_chute.x);
}

TEST_F(PartyTime, ABarrelWastedWhileHeIsHurtIsReplacedOnlyIfItWasTheLast) {
    scene.start();
    // This hit orders a barrel from the left. The next two are wasted while he is hurt and order
    // nothing, because one is already on its way or in the room.
    throw_barrel_at(head_start);
    throw_barrel_at(head_start); // one is on order
    scene.run(10);
    throw_barrel_at(head_start); // one is in play
    scene.run(10);
    EXPECT_EQ(scene.count<BigCrate>(), 1);

    // Takes away the last barrel, so the next wasted one has to be replaced, now from the right.
    collect_barrel();
    throw_barrel_at(head_start);
    EXPECT_EQ(collect_barrel(), right_chute.x);
    EXPECT_EQ(boss().hits_left(), 4);
}

TEST_F(PartyTime, TheFifthHitBlowsHimUpFromTheHeadDownAndLeavesOneKey) {
    begin_fight();
    for (int hit = 0; hit < 5; ++hit) {
        scene.run(120);
        // Clears the barrel ordered by the previous hit, so that only the thrown one is in play.
        // The first time round there is none.
        collect_barrel();
        throw_barrel_at(boss().position());
    }
    EXPECT_THAT(scene.stand_ins.achievements(), testing::ElementsAre("ACH_PARTY_TIME"));
    EXPECT_EQ(scene.run_until([&] { return scene.count("key") > 0; }), 60);
    // Six remains vanish one by one, the first 12 frames after the key appears and the rest 6
    // frames apart.
    for (int left = 5; left >= 0; --left)
        EXPECT_EQ(scene.run_until([&] { return scene.count("boss14_body_dead") == left; }),
                  left == 5 ? 12 : 6);
    EXPECT_EQ(scene.count("key"), 1);

    // The catcher still removes the barrel, but with the boss gone no other may follow.
    scene.hero().create<BigCrate>({600, 32}); // a late miss
    scene.run(10);
    EXPECT_EQ(scene.count<BigCrate>(), 0);
}

} // namespace
} // namespace sorvane
