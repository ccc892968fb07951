/*
 * Checks the rhythm of cannons, what ends their balls and the special kinds: broken, waiting and
 * boss cannons. Time is measured by running a scene until a sound, a count or a state appears, and
 * a fresh scene for each case keeps shots from mixing. Several tests rely on the first shot coming
 * at frame 6.
 */
#include <gtest/gtest.h>

#include "art/mechanics/cannons.h"
#include "baked/sounds.h"
#include "fixtures.h"
#include "mechanics/cannons/cannon.h"
#include "mechanics/cannons/cannon_ball.h"

namespace sorvane {
namespace {

TEST(Cannon, KeepsItsRhythmWhichHardModeHurriesInMostLevels) {
    // Hard mode cuts the period from 120 to 90 frames, but not for every pair of kind and room: in
    // Level17 it hurries cannon_left and leaves cannon_right at 120, while in Level18 cannon_right
    // is hurried and cannon_up is not.
    const struct {
        const char* kind;
        const char* room;
        Mode mode;
        int period;
    } cases[] = {
        {"cannon_left", "Test", Mode::normal, 120},   {"cannon_left", "Level17", Mode::hard, 90},
        {"cannon_right", "Level17", Mode::hard, 120}, {"cannon_right", "Level18", Mode::hard, 90},
        {"cannon_up", "Level18", Mode::hard, 120},    {"cannon_down", "Level36", Mode::hard, 120},
    };
    for (const auto& [kind, room, mode, period] : cases) {
        Scene scene(Scene::hall(), room);
        in_mode(scene.place(kind, {400, 200}), mode);
        // Each call counts from the frame where the previous one ended, so shot(2) gives the
        // distance between two shots, not the time since the start. Without a shot the result is
        // empty and equals no number.
        const auto shot = [&](int number) {
            return scene.run_until([&] { return scene.stand_ins.audio.plays(snd_cannon) == number; });
        };
        EXPECT_EQ(shot(1), 6) << kind;
        EXPECT_EQ(shot(2), period) << kind << " in " << room;
    }
}

TEST(CannonBall, BurstsOnWhatStandsInItsWay) {
    // A cannon_left fires to the right, so what stands at x 500 is ahead of the cannon at 400. The
    // flight's direction matters as well: a danger_door bursts the ball of a cannon_left but not
    // that of a cannon_down.
    const struct {
        const char* cannon;
        const char* obstacle;
        Vec2 at;
        bool bursts;
    } cases[] = {
        {"cannon_left", "cannon_left", {500, 100}, false},
        {"cannon_left", "cannon_right", {500, 100}, true},
        {"cannon_left", "locked_block", {500, 116}, true},
        {"cannon_left", "platform1", {500, 124}, true},
        {"cannon_left", "danger_door", {500, 100}, true},
        {"cannon_left", "upside_danger_door", {500, 100}, false},
        {"cannon_down", "danger_door", {400, 200}, false},
        {"cannon_down", "platform1", {416, 200}, true},
    };
    for (const auto& [cannon, obstacle, at, bursts] : cases) {
        Scene scene(Scene::hall());
        scene.place(cannon, {400, 100}).place(obstacle, at).run(6);
        // Holds on to the first ball, just fired at frame 6. The Ref can still be asked after the
        // ball is gone, when get returns null; a plain reference would dangle.
        const Ref<CannonBall> ball = scene.the<CannonBall>();
        scene.run(70);
        EXPECT_EQ(scene.world().get(ball) == nullptr, bursts) << cannon << " at " << obstacle;
    }
}

TEST(CannonBall, EndsOnTerrainOrFarOutsideTheRoom) {
    for (const char* kind : {"cannon_left", "cannon_right", "cannon_down", "cannon_up"}) {
        Scene scene(Scene::hall());
        scene.place(kind, {400, 200}, {set("frequency", 60)}).run(6);
        // Without a ball here, the wait for a count of zero would prove nothing.
        ASSERT_EQ(scene.count<CannonBall>(), 1);
        EXPECT_TRUE(frames_until_count(scene, "cannon_ball", 0)) << kind;
    }
}

TEST(CannonBall, FromACannonOnTheFloorKillsAStandingHero) {
    Scene scene(Scene::hall());
    EXPECT_TRUE(dies(scene.place("cannon_right", on_floor(400, 64)).emerge()));
}

TEST(Cannon, MayBeBrokenForThePossum) {
    Scene scene(Scene::hall());
    in_mode(scene.place("cannon_up", {400, 200}, {flag("break_cannon")}), Mode::possum).run(30);
    // An unbroken cannon would have fired at frame 6, well within the 30 frames run.
    EXPECT_EQ(scene.count("broken_cannon"), 1);
    EXPECT_EQ(scene.count<CannonBall>(), 0);
}

TEST(Cannon, ThatWaitsIsStartedByARidingHeroOnly) {
    for (const bool mounted : {false, true}) {
        Scene scene(Scene::hall());
        // The trigger is 32 px wide and reaches from the top of the room to the floor, so the hero
        // cannot get to x 560 without crossing it, on foot or mounted.
        scene.place("cannon_left", {400, 32}, {flag("wait_for_trigger")})
            .place("cannon_start", {480, 0}, {}, Vec2{32, floor_y});
        if (mounted) scene.place("roravu", {200, floor_y}, {{"talk", false}});
        scene.emerge().run(60);
        walk_to(scene, 560);
        EXPECT_EQ(scene.count<CannonBall>(), mounted ? 1 : 0);
    }
}

TEST(Cannon, BossCannonsTakeTurnsComingOutOfTheirWalls) {
    Scene scene(Scene::hall());
    scene.place("cannon_left", {32, 200}, {flag("boss_cannon")});
    // Placed with hide, this cannon waits 32 px further right, at 1216, inside its wall. The 200
    // frames exceed the usual period of 120, so the zero count shows that neither cannon fires
    // unasked.
    scene.place("cannon_right", {1184, 200}, {flag("boss_cannon"), flag("hide")}).run(200);
    EXPECT_EQ(scene.count<CannonBall>(), 0);
    EXPECT_EQ(scene.named("cannon_right")->x, 1216);

    // One shot makes the pair change places: the left cannon withdraws from 32 to 0 and the right
    // one comes out from 1216 to 1184.
    scene.the<Cannon>().fire_cannon();
    scene.run(200);
    EXPECT_EQ(scene.count<CannonBall>(), 1);
    EXPECT_EQ(scene.named("cannon_left")->x, 0);
    EXPECT_EQ(scene.named("cannon_right")->x, 1184);
}

} // namespace
} // namespace sorvane
