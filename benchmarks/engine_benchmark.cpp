// The engine's aims: a room of 600 instances steps within 25 µs and is copied within 50 µs.
#include <benchmark/benchmark.h>

#include "art/core/markers.h"
#include "core/roles/solidity.h"
#include "support/scene.h"

namespace sorvane {
namespace {

// Goes to and fro on a timer and a tween, and looks out for the hero, as most moving kinds do.
class Shuttle final : public Platform {
public:
    static constexpr std::string_view name = "shuttle";

    Shuttle() : Platform(spr_marker) {}

    void on_create() override { turn(); }
    void run_timers() override {
        if (due(turn_timer)) turn();
    }
    void contacts() override { flash_white = touching<Tovrik>() != nullptr; }

private:
    void turn() {
        way = -way;
        move_by({way, 0}, {60, Ease::in_out_quad});
        turn_timer.arm(60);
    }

    double way = 96;
    Timer turn_timer;
};

class Block final : public Wall {
public:
    static constexpr std::string_view name = "block";

    Block() : Wall(spr_marker) {}
};

// The real hero, among 200 moving platforms and 400 walls.
World busy_room(Scene& scene) {
    World world = scene.emerge().world();
    for (int i = 0; i < 600; ++i) {
        const int row = i / 60;
        const Vec2 at{20.0 * (i % 60), 32.0 * row};
        if (i % 3 == 0)
            world.create<Shuttle>(at, layer::instances);
        else
            world.create<Block>(at, layer::instances);
    }
    return world;
}

void step_600_instances(benchmark::State& state) {
    Scene scene(Scene::hall());
    World world = busy_room(scene);
    while (state.KeepRunning())
        world.step({.keys = {world.room_frame() % 240 < 120 ? Key::right : Key::left}});
}

void copy_600_instances(benchmark::State& state) {
    Scene scene(Scene::hall());
    const World world = busy_room(scene);
    // Each copy replaces the last, as in the route finder. An empty heap would go back to the system every
    // time.
    World copy = world;
    while (state.KeepRunning()) benchmark::DoNotOptimize(copy = world);
}

BENCHMARK(step_600_instances)->Unit(benchmark::kMicrosecond);
BENCHMARK(copy_600_instances)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace sorvane
