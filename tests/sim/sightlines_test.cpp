/*
 * Tests LeapWatch, which tells from the world, frame by frame, whether he is in a leap and when it
 * took off. Watched ties it to a scene, so that each frame played is also looked at. One test has
 * something catch him in mid-leap, the other counts the bounces of a ride.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "sim/person/sightlines.h"
#include "support/scene.h"

namespace sorvane::sim {
namespace {

// Keeps only a reference to the scene, which must outlive it.
struct Watched {
    Scene& scene;
    LeapWatch leaps;

    void run(int frames, Keys keys = {}) {
        // One frame at a time, because the watch has to see every frame; running several at once
        // would hide a landing and the take-off after it.
        for (int frame = 0; frame < frames; ++frame) {
            scene.run(1, keys);
            leaps.look(scene.world(), view_of(scene.world()), scene.world().room_frame());
        }
    }
};

// The hall with a pit three tiles deep, from x 192 to 383.
std::vector<std::string> hall_with_pit() {
    auto rows = Scene::hall();
    // Columns 6 to 11 are opened in the floor and two more rows, 96 px in all, above a solid
    // bottom.
    rows.back().replace(6, 6, 6, '.');
    rows.insert(rows.end(), 2, std::string(40, '#').replace(6, 6, 6, '.'));
    rows.emplace_back(40, '#');
    return rows;
}

// Whatever takes hold of him ends his leap there, and no leap begins while it holds him.
TEST(Sightlines, NoLeapGoesOnWhileSomethingHoldsHim) {
    // Each case has its room, what to place in it, and a question to the hero that tells whether
    // he is held.
    const struct {
        const char* hold;
        std::vector<std::string> rows;
        std::function<void(Scene&)> furnish;
        bool (*holds)(const Tovrik&);
    } holds[] = {
        {"a barrel", Scene::hall(),
         [](Scene& scene) {
             scene.place("barrel_cannon", {192, 448});
         },
         [](const Tovrik& hero) { return hero.in_cannon(); }},
        {"a bubble", Scene::hall(),
         [](Scene& scene) {
             scene.place("big_bubble", {256, 448});
         },
         [](const Tovrik& hero) { return hero.in_bubble; }},
        {"quicksand", hall_with_pit(),
         [](Scene& scene) {
             scene.place("quicksand_area", {192, Scene::floor_y}, {}, Vec2{192, 96});
         },
         [](const Tovrik& hero) { return hero.in_quicksand(); }},
    };
    for (const auto& hold : holds) {
        Scene scene(hold.rows);
        hold.furnish(scene);
        scene.emerge();
        Watched watched{scene};
        watched.run(1, {Key::space});
        ASSERT_TRUE(watched.leaps.in_flight()) << hold.hold;
        int frames_held = 0;
        for (int frame = 0; frame < 120; ++frame) {
            watched.run(1, {Key::right, Key::space});
            // Before he is caught, and after he gets free, he may be in a leap, so only the frames
            // in which he is held count.
            if (!hold.holds(scene.hero())) continue;
            ++frames_held;
            EXPECT_FALSE(watched.leaps.in_flight()) << hold.hold << ", frame " << frame;
        }
        // Without this the case would also pass if nothing ever caught him.
        EXPECT_GT(frames_held, 10) << hold.hold;
    }
}

// On his mount every landing throws him up again at once: each bounce is a leap of its own.
TEST(Sightlines, EachBounceOfARideIsALeap) {
    Scene scene(Scene::hall());
    scene.place("roravu", {320, Scene::floor_y}, {{"talk", false}}).emerge();
    ASSERT_TRUE(scene.run_until([&] { return scene.hero().riding; }, {Key::right}));

    Watched watched{scene};
    // The button is pressed for this one frame only; the later bounces come from the mount.
    watched.run(1, {Key::right, Key::space});
    std::set<long long> take_offs;
    for (int frame = 0; frame < 400; ++frame) {
        watched.run(1, {Key::right});
        // All frames of one leap give the same take-off, so the size of the set is the number of
        // leaps seen.
        if (watched.leaps.in_flight()) take_offs.insert(watched.leaps.take_off());
    }
    ASSERT_TRUE(scene.hero().riding);
    EXPECT_GE(take_offs.size(), 5U);
}

} // namespace
} // namespace sorvane::sim
