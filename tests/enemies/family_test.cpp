/*
 * Follows the child who ends a level, and Roravu, whom the hero rides, through talk, ride and
 * farewell. The helpers do the shared steps: walk to the child, mount, wait for a talk, hear it
 * out. A test strings them together and then checks the level recorded, or the actor that has
 * taken another's place. An open talk holds up what comes after it, so it has to be heard out
 * before progress is expected, and the box's speaker tells whose talk it is.
 */
#include <gtest/gtest.h>

#include "art/enemies/baby.h"
#include "art/enemies/roravu.h"
#include "enemies/family/baby.h"
#include "enemies/family/roravu.h"
#include "support/scene.h"

namespace sorvane {
namespace {

// The child and Roravu share a floor but are placed by different points: the child's y is 32 above
// the floor, hers is the floor itself.
constexpr Vec2 child_place{320, Scene::floor_y - 32};
constexpr Vec2 roravu_place{320, Scene::floor_y};

// Also used to show silence: a false result means that 400 frames went by without a talk.
bool talk_opens(Scene& scene, Keys keys = {}) {
    return scene.run_until([&] { return scene.game().dialog_box_open; }, keys, 400).has_value();
}

void hear_out(Scene& scene) {
    // Does nothing if no box is open, so it may be called in modes where nobody talks. The limit
    // of 100 presses keeps a box that will not close from hanging the test.
    for (int press = 0; press < 100 && scene.game().dialog_box_open; ++press) {
        scene.run(12);
        scene.tap(Key::space);
    }
}

void walk_to_child(Scene& scene) {
    // A failed ASSERT_TRUE leaves only this helper; the test that called it goes on with its next
    // line.
    ASSERT_TRUE(scene.emerge().run_until([&] { return scene.hero().exiting; }, {Key::right}));
}

void mount(Scene& scene) {
    // Does not emerge, unlike the helper above: he must already be out, with her to his right.
    ASSERT_TRUE(scene.run_until([&] { return scene.hero().riding; }, {Key::right}));
}

TEST(Child, TakesItsLookFromTheLevelAndKeepsItsFeetOnTheFloor) {
    // The plain rows fit a cycle of five, (level - 1) % 5 + 1: level 7 gives 2 and level 49 gives
    // 4. Levels 8, 18, 33 and 45 have looks of their own, and possum mode turns level 8's 14 into
    // 6.
    const struct {
        const char* room;
        bool possum_mode;
        int look;
    } levels[] = {{"Level1", false, 1},  {"Level7", false, 2},   {"Level49", false, 4},
                  {"Level50", false, 5}, {"Level18", false, 6},  {"Level33", false, 6},
                  {"Level8", false, 14}, {"Level45", false, 13}, {"Level8", true, 6}};

    for (const auto& level : levels) {
        Scene scene(Scene::hall(), level.room);
        scene.game().possum_mode = level.possum_mode;
        const Baby& child = scene.place("baby", child_place).start().the<Baby>();
        EXPECT_EQ(child.sprite_index->name, "spr_baby" + std::to_string(level.look) + "_left") << level.room;
        EXPECT_EQ(child.bbox_bottom(), Scene::floor_y - 1) << level.room;
    }
}

TEST(Child, ItsTalkAndTheDanceEndTheLevel) {
    Scene scene(Scene::hall(), "Level2");
    scene.place("baby", child_place, {{"dialog_text", "There you are.|Am I?"}, {"talk_first", false}});
    walk_to_child(scene);
    ASSERT_TRUE(talk_opens(scene));
    // He stops 48 short of the child's x: 320 + 16 - 64 = 272.
    EXPECT_NEAR(scene.hero().x, child_place.x + 16 - 64, 4);
    EXPECT_EQ(&scene.the<DialogBox>().speaker(), &speakers::tovrik);
    // Reaching the child records nothing yet; level 2 counts only after the talk has been heard
    // out.
    EXPECT_EQ(scene.game().highest_level, 0);

    hear_out(scene);
    EXPECT_EQ(scene.game().highest_level, 2);
    EXPECT_TRUE(scene.run_until([&] { return scene.the<Baby>().shows(spr_baby2_left_jump); }));
    EXPECT_TRUE(scene.run_until([&] { return scene.the<Baby>().shows(spr_baby2_left_crouch); }));
    EXPECT_TRUE(scene.run_until([&] { return scene.world().room_name() != "Level2"; }));
}

TEST(Child, WaitsForAnotherTalkToEnd) {
    Scene scene(Scene::hall(), "Level2");
    scene.place("the_dolphin", {160, Scene::floor_y - 24}, {{"path_string", "R20"}, {"move_speed", 0.1}});
    scene.place("baby", {640, child_place.y}).emerge();
    ASSERT_TRUE(talk_opens(scene));
    // He is sent on with a bare speed and no key, while the first talk is still open.
    scene.hero().hspeed = 4;
    ASSERT_TRUE(scene.run_until([&] { return scene.hero().exiting; }));
    scene.run(400);
    EXPECT_EQ(scene.count<DialogBox>(), 1);

    hear_out(scene);
    // hear_out stops as soon as it finds no box open, so a second call is there for the child's
    // talk.
    hear_out(scene);
    EXPECT_EQ(scene.game().highest_level, 2);
}

TEST(Child, FourRescuesCarryAnAchievementInEveryMode) {
    const struct {
        const char* room;
        std::vector<std::string> granted;
    } levels[] = {{"Level6", {"ACH_RORAVU"}},
                  {"Level8", {"ACH_MECHANIC"}},
                  {"Level18", {"ACH_POSSUM"}},
                  {"Level19", {"ACH_DAIKON"}},
                  {"Level7", {}}};

    for (const auto& level : levels) {
        for (const bool possum_mode : {false, true}) {
            Scene scene(Scene::hall(), level.room);
            scene.game().possum_mode = possum_mode;
            walk_to_child(scene.place("baby", child_place));
            // In possum mode no talk comes and the level is recorded without one, so the wait ends
            // on either.
            ASSERT_TRUE(scene.run_until(
                [&] { return scene.game().dialog_box_open || scene.game().highest_level > 0; }));
            EXPECT_NE(scene.game().dialog_box_open, possum_mode) << level.room;
            hear_out(scene);
            EXPECT_EQ(scene.stand_ins.achievements(), level.granted) << level.room;
        }
    }
}

TEST(Child, TheSickOneThrowsUpWhileItsLineIsTyped) {
    Scene scene(Scene::hall(), "Level18");
    walk_to_child(scene.place("baby", child_place, {{"dialog_text", "Bleeeeeeeeeeeeeeeeeeeeeh.|Quite."}}));
    ASSERT_TRUE(scene.run_until([&] { return scene.count<Baby6Barf>() == 1; }));
    EXPECT_TRUE(scene.the<Baby>().shows(spr_baby6_left_barf));
    // No key is pressed in between, so the barf has to end by itself and not with the turn of the
    // page.
    ASSERT_TRUE(scene.run_until([&] { return scene.count<Baby6Barf>() == 0; }));
    EXPECT_TRUE(scene.the<Baby>().shows(spr_baby6_left));
}

TEST(Roravu, ARideGoesFromHerTalkToABouncePad) {
    Scene scene(Scene::hall());
    scene.place("roravu", roravu_place).place("ride_end", {640, 0}, {}, Vec2{32, 512}).emerge();
    ASSERT_TRUE(talk_opens(scene));
    EXPECT_EQ(&scene.the<DialogBox>().speaker(), &speakers::roravu);
    hear_out(scene);

    mount(scene);
    EXPECT_TRUE(scene.game().roravu_dialog_read);
    EXPECT_EQ(scene.count<InArrow>(), 0);
    scene.tap(Key::space);
    EXPECT_TRUE(scene.run_until([&] { return scene.the<Roravu>().yscale < 0.9; }));

    ASSERT_TRUE(scene.run_until([&] { return !scene.hero().riding; }, {Key::right}));
    // At the ride's end she is replaced: no Roravu is left, and a RoravuDone stands on the floor
    // as a bounce pad.
    EXPECT_EQ(scene.count<Roravu>(), 0);
    EXPECT_GT(scene.hero().hspeed, 0);
    const RoravuDone& pad = scene.the<RoravuDone>();
    EXPECT_TRUE(pad.shows(spr_roravu_right));
    EXPECT_NEAR(pad.y, Scene::floor_y, 1);

    // He walks into her unhindered, and is thrown up only when he comes down on her.
    scene.run(90);
    ASSERT_TRUE(scene.run_until([&] { return scene.hero().x < pad.x; }, {Key::left}));
    EXPECT_TRUE(scene.hero().on_ground);
    scene.run(1, {Key::space});
    EXPECT_TRUE(scene.run_until([&] { return scene.hero().vspeed < -units(60); }, {}, 60));
}

// A ledge at the left, three tiles above the floor, with her on the floor beyond its end: he cannot stand at
// her height before he lands on her.
std::vector<std::string> hall_with_ledge() {
    auto rows = Scene::hall();
    for (int row = 13; row < 16; ++row) rows[row].replace(0, 8, 8, '#');
    // Row 13 has just been filled with '#', so the swap lifts the hall's own mark from the floor
    // row to the top of the ledge and leaves solid ground in its place. The ledge is 8 tiles, 256
    // wide, and she stands at 320.
    std::swap(rows[13][2], rows[16][2]);
    return rows;
}

TEST(Roravu, SeatedHeStandsStillUntilHeJumpsAndOnlyThenBounces) {
    Scene scene(Scene::hall());
    scene.place("roravu", roravu_place, {{"talk", false}}).emerge();
    mount(scene);
    const double seated_y = scene.hero().y;
    // One frame at a time, so that even a hop of a single frame is caught.
    for (int frame = 0; frame < 60; ++frame) {
        scene.run(1);
        ASSERT_TRUE(scene.hero().on_ground) << frame;
        EXPECT_EQ(scene.hero().y, seated_y);
        EXPECT_EQ(scene.hero().vspeed, 0);
        EXPECT_EQ(scene.the<Roravu>().yscale, 1);
    }

    scene.tap(Key::space);
    // The jump itself has an upward speed, so the fall must be seen first; only then does a
    // negative vspeed mean the bounce.
    ASSERT_TRUE(scene.run_until([&] { return scene.hero().vspeed > 0; }));
    ASSERT_TRUE(scene.run_until([&] { return scene.hero().vspeed < 0; }));
    EXPECT_NEAR(scene.hero().vspeed, -units(79), tolerance);
    EXPECT_FALSE(scene.hero().on_ground);
    EXPECT_TRUE(scene.run_until([&] { return scene.the<Roravu>().yscale < 0.9; }, {}, 6));
}

TEST(Roravu, MountedBeforeSheHasSpokenSheHasHerSayWhenHeNextStands) {
    Scene scene(hall_with_ledge(), "Level2");
    scene.place("roravu", roravu_place).place("ride_end", {640, 0}, {}, Vec2{32, 512});
    scene.place("baby", {1100, child_place.y}).emerge();
    ASSERT_TRUE(scene.run_until([&] { return scene.hero().riding; }, {Key::right}));
    EXPECT_FALSE(scene.game().dialog_box_open);

    // Her notice and the 6 frames after it: he stands on her all the while.
    const double seated_y = scene.hero().y;
    const std::optional<int> waited = scene.run_until([&] { return scene.game().dialog_box_open; });
    ASSERT_TRUE(waited);
    EXPECT_GE(*waited, 6);
    EXPECT_LE(*waited, 8);
    EXPECT_TRUE(scene.hero().on_ground);
    EXPECT_EQ(scene.hero().y, seated_y);
    EXPECT_EQ(&scene.the<DialogBox>().speaker(), &speakers::roravu);

    hear_out(scene);
    // The next talk must be the child's at the far end: exiting is set, as it is when he walks up
    // to a child.
    ASSERT_TRUE(talk_opens(scene, {Key::right}));
    EXPECT_TRUE(scene.hero().exiting);
    hear_out(scene);
    EXPECT_EQ(scene.game().highest_level, 2);
}

// Bouncing, he never stands on her until the landing at the ride's end, and that is when she has her say.
TEST(Roravu, ARiderWhoBouncesAllTheWayHearsHerAtTheRideEnd) {
    Scene scene(hall_with_ledge());
    scene.place("roravu", roravu_place).place("ride_end", {640, 0}, {}, Vec2{32, 512}).emerge();
    ASSERT_TRUE(scene.run_until([&] { return scene.hero().riding; }, {Key::right}));
    scene.run(1, {Key::right, Key::space});

    ASSERT_TRUE(talk_opens(scene, {Key::right}));
    EXPECT_GT(scene.hero().x, 600);
    EXPECT_TRUE(scene.hero().on_ground);
    hear_out(scene);
    EXPECT_FALSE(scene.hero().riding);
    EXPECT_EQ(scene.count<RoravuDone>(), 1);
}

TEST(Roravu, ThePadsThrowHerRiderByTheirOwnMeasure) {
    // Her rider has measures of his own: a spring gives a sundae 74 and him 96, while big_spring
    // gives him 90, less than the plain spring does.
    const struct {
        const char* pad;
        double speed;
    } pads[] = {{"spring", 96},  {"big_spring", 90},  {"mushroom_bottom", 100}, {"flipper_left", 164},
                {"balloon", 96}, {"boss8_heart", 96}, {"hatch_balloon", 56}};

    for (const auto& [pad, speed] : pads) {
        Scene scene(Scene::hall());
        scene.place("roravu", roravu_place, {{"talk", false}})
            .place(pad, {roravu_place.x + 320, 200})
            .emerge();
        mount(scene);
        scene.tap(Key::space);
        scene.run(30);
        // The pad is kept out of the way until he has jumped; moved onto him, it must act on the
        // very next frame.
        scene.named(pad)->place_at(scene.hero().position());
        scene.run(1);
        EXPECT_NEAR(scene.hero().vspeed, -units(speed), tolerance) << pad;
    }
}

TEST(Roravu, KeepsQuietOnARetryForThePossumAndWhenHeIsAtAnotherHeight) {
    const struct {
        bool read;
        bool possum_mode;
        double above_floor;
    } cases[] = {{true, false, 0}, {false, true, 0}, {false, false, 96}};

    for (const auto& given : cases) {
        Scene scene(Scene::hall());
        scene.game().roravu_dialog_read = given.read;
        scene.game().possum_mode = given.possum_mode;
        // Taking 96 from y puts her three tiles higher, as y grows downwards.
        scene.place("roravu", roravu_place - Vec2{0, given.above_floor}).emerge();
        EXPECT_FALSE(talk_opens(scene));
    }
}

TEST(Roravu, WhatTouchesHerKillsHerRiderAndThrowsHimAwayFromIt) {
    for (const Side hazard_side : {Side::left, Side::right}) {
        Scene scene(Scene::hall());
        scene.place("roravu", roravu_place, {{"talk", false}}).emerge();
        mount(scene);
        scene.world().create_named("idiot_icecream_scoop",
                                   {roravu_place.x + toward(hazard_side, 28), Scene::floor_y - 16}, 0);
        scene.run(1);
        ASSERT_TRUE(scene.hero().dead);
        // toward signs the speed by the hazard's side, so a result below 0 means away from it,
        // whether it came from the left or the right.
        EXPECT_LT(toward(hazard_side, scene.hero().hspeed), 0);
        EXPECT_EQ(scene.world().first<Roravu>(), nullptr);
        EXPECT_NE(scene.world().first<RoravuDead>(), nullptr);
    }
}

} // namespace
} // namespace sorvane
