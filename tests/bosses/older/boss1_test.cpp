/*
 * Sends a walking boss across a yard with a covered pit and checks how he takes hits in and out of
 * it. Yard builds the terrain, the three blocks, the sauce and the button, and leaves the boss's
 * starting x to the test. The pit test opens the blocks after the fight has begun and follows him
 * down and up again, while the other hits come from spikes created on him for a single frame.
 */
#include "bosses/older/boss1/boss1.h"

#include "bosses/boss_button.h"
#include "bosses/fight.h"
#include "mechanics/switches/key.h"
#include "mechanics/switches/opening_block.h"

namespace sorvane {
namespace {

// Top of the yard's ground: ten open rows and two terrace rows lie above it, and 12 * 32 = 384.
constexpr double yard_y = 384;
// Left edge of the pit, which starts at column 20 (20 * 32 = 640) and is three columns wide.
constexpr double hole_x = 640;

// The hero watches from a terrace. Three blocks cover a pit of sauce, and the boss comes from the right.
class Yard : public Scene {
public:
    explicit Yard(double boss_x) : Scene(rows()) {
        // The block at offset 0, on the pit's left edge, is the one that carries the sensor.
        for (const double offset : {64, 32, 0})
            place("button_block", {hole_x + offset, yard_y}, {{"boss_hole_sensor", offset == 0}});
        // Fills the lowest of the pit's three rows, y 448 to 480, across all 96 pixels of its
        // width.
        place("sauce_pool", {hole_x, yard_y + 64}, {}, Vec2{96, 32});
        place("boss_button", {1000, yard_y - 32});
        place("boss1", {boss_x, yard_y - 100});
    }

    void open_hole() { open_in_wave<ButtonBlock>(hero(), 0); }

private:
    // Static, because its result is passed to the base constructor before any Yard exists.
    static std::vector<std::string> rows() {
        std::vector<std::string> rows(10, "#......................................#");
        rows.insert(rows.end(),
                    {"##S###.................................#", "######.................................#",
                     "####################...#################", "####################...#################",
                     "####################...#################"});
        rows.resize(17, std::string(40, '#'));
        return rows;
    }
};

TEST(Boss1, FallsIntoAHoleWhateverHisStrideAndLandsOnItShut) {
    // From the first of these, no stride ends within a pixel of the hole.
    for (const double start : {hole_x + 211.05, hole_x + 211.7, hole_x + 212.4}) {
        Yard yard(start);
        auto& boss = begin_fight<Boss1>(yard);
        yard.open_hole();
        ASSERT_TRUE(yard.run_until([&] { return boss.hits_left() == 2; }, {}, 160)) << start;
        // Exact equality: he has to drop in line with the pit's edge, not merely near it, from
        // each of the three starts.
        EXPECT_EQ(boss.x, hole_x);
        EXPECT_TRUE(yard.the<BossButton>().disable);

        // Walking left again marks the end of the fall; by then he is back at his old height and
        // the button works once more.
        ASSERT_TRUE(yard.run_until([&] { return boss.hspeed < 0; }));
        EXPECT_NEAR(boss.y, yard_y - 100, 1);
        EXPECT_FALSE(yard.the<BossButton>().disable);
        EXPECT_EQ(yard.count<ButtonBlock>(), 3);
        for (const ButtonBlock& block : yard.world().all<ButtonBlock>()) EXPECT_FALSE(block.open);
    }
}

TEST(Boss1, ComesDownAgainFromHitsOutsideAHoleAndLeavesTheKeyWhereHeLands) {
    Yard yard(400);
    auto& boss = begin_fight<Boss1>(yard);
    for (int left = 2; left >= 0; --left) {
        Actor* spikes = boss.create_named("spikes_up", boss.centre());
        yard.run(1);
        spikes->remove();
        ASSERT_EQ(boss.hits_left(), left);
        // After the third hit he does not walk on, so waiting for that would time out.
        if (left == 0) break;
        // Walking without vertical speed means he is back on the ground before the next spikes
        // appear.
        ASSERT_TRUE(yard.run_until([&] { return !is_zero(boss.hspeed) && is_zero(boss.vspeed); }));
        EXPECT_EQ(boss.y, yard_y - 100);
    }

    ASSERT_TRUE(yard.run_until([&] { return yard.count<Boss1Dead>() == 1; }));
    EXPECT_EQ(yard.count("boss1_shoe"), 2);
    yard.run(36);
    EXPECT_NEAR(yard.the<LockKey>().centre().y, yard.the<Boss1Dead>().centre().y - 128, 1);
    yard.run(300);
    EXPECT_EQ(yard.count("boss1_shoe") + yard.count("boss1_hat") + yard.count("boss1_glasses"), 0);
}

TEST(Boss1, HasAWordEvenWithThePossum) {
    Yard yard(900);
    yard.game().possum_mode = true;
    EXPECT_TRUE(yard.emerge().run_until([&] { return yard.game().dialog_box_open; }));
}

} // namespace
} // namespace sorvane
