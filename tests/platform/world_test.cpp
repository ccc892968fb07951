/*
 * Runs a small world of test kinds frame by frame and checks copying, replay, timers, tweens,
 * handles, freezes and the building of placements. The fixture is itself the source of rooms and
 * answers each name with the same room, which holds one juggler. The juggler keeps chance,
 * creation and removal busy, so that a copy or a replay that strays shows in the hash.
 */
#include <gtest/gtest.h>

#include "platform/graphics/canvas.h"
#include "platform/hash.h"
#include "platform/world/kind_registry.h"
#include "platform/world/room.h"
#include "platform/world/world.h"

namespace sorvane {
namespace {

constexpr Sprite square{.name = "square", .sheet = "", .width = 32, .height = 32, .box = {0, 0, 31, 31}};

struct NoState final : SharedState {
    std::unique_ptr<SharedState> clone() const override { return std::make_unique<NoState>(); }
    void add_to(Hash& /*hash*/) const override {}
};

// Not an Instance, so that a bell can also be looked up by a base that lies outside that family.
struct Ringing {
    virtual ~Ringing() = default;
    int rings = 0;
};

struct Block : Instance {
    static constexpr std::string_view name = "block";

    Block() : Instance(square) {}
    void tunables(Tunables& list) override { list.add("weight", weight); }

    int weight = 1;
};

struct Bell final : Block, Ringing {
    static constexpr std::string_view name = "bell";

    void run_timers() override { rings += due(timer) ? 1 : 0; }

    Timer timer;
};

// Keeps making, moving and removing blocks by chance.
struct Juggler final : Instance {
    static constexpr std::string_view name = "juggler";

    void step() override {
        // The chance is drawn only while the last block still exists. A handle that resolved
        // differently in a copy would therefore shift the random numbers that follow as well.
        if (Block* block = world().get(last); block && world().play_random().one_in(2)) block->remove();
        if (!world().input().held(Key::space)) return;
        last = world().create<Block>({world().play_random().real(0, 99), 0}, 0);
        world().get(last)->move_by({0, 50}, {20.4, Ease::out_bounce});
    }

    Ref<Block> last;
};

class WorldTest : public testing::Test, RoomSource {
protected:
    WorldTest() {
        // The kinds are registered before the room is entered, because entering it places a
        // juggler by its kind name.
        kinds.add<Block>();
        kinds.add<Bell>();
        kinds.add<Juggler>();
        world.enter("Room");
    }

    const Room* find(std::string_view /*name*/) const override { return &room; }

    void run(int frames) {
        for (int frame = 0; frame < frames; ++frame) world.step({});
    }

    // Declared before world, which is given its address, so it is built first and destroyed last.
    KindRegistry kinds;
    Room room{.name = "Room", .collisions = TileMap(30, 17), .placements = {{.kind = "juggler"}}};
    World world{{&kinds, this}, std::make_unique<NoState>(), Services::silent(), 7};
};

TEST_F(WorldTest, ACopyAndAReplayStayIdenticalDrawnOrNot) {
    // Space is up on frames 0, 3, 6 and so on, and held on the two frames after each.
    const auto input_at = [](int frame) { return InputFrame{.keys = frame % 3 ? Keys{Key::space} : Keys{}}; };
    World replay = world;
    for (int frame = 0; frame < 50; ++frame) world.step(input_at(frame));

    // The copy is taken in mid-play at frame 50, while replay still stands at frame 0 and later
    // gets all 200 frames. Only world is drawn, so equal hashes also show that drawing changes
    // nothing that is hashed.
    World copy = world;
    for (int frame = 50; frame < 200; ++frame) {
        world.step(input_at(frame));
        world.draw();
        copy.step(input_at(frame));
    }
    for (int frame = 0; frame < 200; ++frame) replay.step(input_at(frame));
    EXPECT_EQ(copy.hash(), world.hash());
    EXPECT_EQ(replay.hash(), world.hash());

    // Frame 1 holds space and frame 0 does not, so only the copy makes a block here. This shows
    // that the hash notices a difference at all.
    copy.step(input_at(1));
    world.step(input_at(0));
    EXPECT_NE(copy.hash(), world.hash());
}

TEST_F(WorldTest, FractionalTimersFireOnTheNextWholeFrame) {
    // A length of 2.4 is over on the third frame, but the tiny excess above 36 counts as rounding
    // error and must not cost a 37th. A length of 0 fires on the first step, not on arming.
    for (const auto& [length, fires_on] : {std::pair{2.4, 3}, {36.00000000000001, 36}, {0.0, 1}}) {
        auto& bell = world.create<Bell>({}, 0);
        bell.timer.arm(length);
        run(fires_on - 1);
        EXPECT_EQ(bell.rings, 0) << length;
        run(1);
        EXPECT_EQ(bell.rings, 1) << length;
    }
}

TEST_F(WorldTest, ATweenWinsOverSpeedEndsOnItsTargetAndYieldsToANewerOne) {
    auto& block = world.create<Block>({}, 0);
    block.hspeed = 5;
    block.tween(Property::x, 100, {9.6, Ease::out_back});
    block.tween(Property::y, 100, {100});
    // After four frames the older tween has moved y by one a frame, to 4. This one then takes
    // over, and the older must not resume: y is still -7 on the eleventh frame. On that frame x,
    // freed from its own tween, moves by the speed again, from 100 to 105.
    block.tween(Property::y, -7, {.frames = 0, .delay = 5});
    run(4);
    EXPECT_DOUBLE_EQ(block.y, 4);
    run(6);
    EXPECT_EQ(block.position(), (Vec2{100, -7}));
    run(1);
    EXPECT_EQ(block.position(), (Vec2{105, -7}));
}

TEST_F(WorldTest, AHandleDoesNotFindTheInstanceThatTookItsSlot) {
    const Ref<Block> gone = world.create<Block>({}, 0);
    world.get(gone)->remove();
    run(1);
    auto& bell = world.create<Bell>({}, 0);
    // The next check proves something only if the slot was really reused. A bell is also a Block,
    // so its type alone would not give the old handle away.
    ASSERT_EQ(bell.handle().slot, gone.handle().slot);
    EXPECT_EQ(world.get(gone), nullptr);
    EXPECT_EQ(world.first<Ringing>(), &bell);
    EXPECT_EQ(world.get(Ref<Ringing>(bell)), &bell);
}

TEST_F(WorldTest, AnInstanceSleepsUntilEveryFreezeThatHoldsItHasEnded) {
    const auto everyone = [](const Instance&) { return true; };
    auto& early = world.create<Block>({}, 0);
    early.tween(Property::x, 10, {10});
    // Holds early alone, since late does not exist yet. The second freeze holds both, and ending
    // it wakes only late, which then moves three pixels in three frames.
    world.freeze(0, everyone);
    auto& late = world.create<Block>({}, 0);
    late.hspeed = 1;
    world.freeze(1, everyone);
    world.thaw(1);
    run(3);
    EXPECT_EQ(early.x, 0);
    EXPECT_EQ(late.x, 3);
    world.thaw(0);
    run(2);
    // Two frames of a ten-frame tween to 10 give 2, so the tween stood still while its instance
    // slept.
    EXPECT_DOUBLE_EQ(early.x, 2);
}

TEST_F(WorldTest, ABadPlacementIsRefusedWithItsPlace) {
    const std::pair<Placement, std::string> mistakes[] = {
        {{.kind = "blok"}, "unknown kind 'blok'"},
        {{.kind = "bell", .overrides = {{"wait", true}}}, "bell has no variable 'wait'"},
        {{.kind = "block", .overrides = {{"weight", 1.5}}}, "'weight' of block must be a whole number"},
        {{.kind = "block", .overrides = {{"weight", true}}}, "'weight' of block must be a number"},
    };
    for (auto [placement, message] : mistakes) {
        placement.source = "Room.tmx:9";
        try {
            kinds.build(placement);
            ADD_FAILURE() << message;
        } catch (const std::runtime_error& refusal) {
            EXPECT_EQ(refusal.what(), "Room.tmx:9: " + message);
        }
    }
}

} // namespace
} // namespace sorvane
