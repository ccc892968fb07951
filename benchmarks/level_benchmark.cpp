// The fifty levels, played by their recordings. Each benchmark tries them all once, and then measures and
// names the heaviest. docs/proof.md has the aims.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "platform/sdl/asset_folder.h"
#include "platform/sdl/renderer.h"
#include "sim/playthrough.h"

namespace sorvane {
namespace {

constexpr int frames_between_pictures = 30;

// A level's recording, up to the frame that leaves it.
struct Tour {
    explicit Tour(const std::string& level) : start(find_asset_folder() / "rooms", {.room = level}) {
        const sim::Playthrough way = sim::playthroughs_of(start.world().room()).front();
        for (const sim::Stretch& stretch : sim::load_inputs(way.file_in(sim::playthroughs_folder)))
            inputs.insert(inputs.end(), stretch.frames, stretch.held);
        inputs.pop_back();
    }

    sim::Simulation start;
    std::vector<InputFrame> inputs;
};

// SDL's software renderer at 960 by 540.
struct Screen {
    void draw(const World& world) {
        renderer.draw(world.draw(), 1);
        SDL_RenderFlush(device.get());
    }

    sdl::Surface unused{SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGB888)};
    sdl::Device device{SDL_CreateSoftwareRenderer(unused.get())};
    sdl::Renderer renderer{device.get(), find_asset_folder()};
};

// In processor time, which a busy machine disturbs least.
double seconds_taken(const auto& work) {
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

double mean_logic_frame(const Tour& tour) {
    World world = tour.start.world();
    const double seconds = seconds_taken([&] {
        for (const InputFrame& input : tour.inputs) world.step(input);
    });
    return seconds / static_cast<double>(tour.inputs.size());
}

double mean_picture(const Tour& tour) {
    World world = tour.start.world();
    Screen screen;
    double seconds = 0;
    int pictures = 0;
    for (const InputFrame& input : tour.inputs) {
        world.step(input);
        if (world.room_frame() % frames_between_pictures != 0) continue;
        screen.draw(world); // loads the sheets
        seconds += seconds_taken([&] { screen.draw(world); });
        ++pictures;
    }
    return seconds / pictures;
}

double restart(const Tour& tour) {
    World world = tour.start.world();
    return seconds_taken([&] {
        world.restart_room();
        world.step({});
    });
}

// With nothing loaded: the room's file, its instances, and the sheets of its first picture.
double change_of_room(const Tour& tour) {
    Screen screen;
    return seconds_taken([&] {
        sim::Simulation run(find_asset_folder() / "rooms", {.room = tour.start.world().room().name});
        run.step();
        screen.draw(run.world());
    });
}

void heaviest(benchmark::State& state, double (*measure)(const Tour&)) {
    std::vector<std::pair<double, std::string>> costs;
    for (const std::string& level : sim::level_names(RoomLibrary(find_asset_folder() / "rooms")))
        costs.emplace_back(measure(Tour(level)), level);
    const std::string level = std::ranges::max(costs).second;

    const Tour tour(level);
    while (state.KeepRunning()) state.SetIterationTime(measure(tour));
    state.SetLabel(level);
}

#define SORVANE_HEAVIEST(measure, unit)                                                                      \
    BENCHMARK_CAPTURE(heaviest, measure, measure)->UseManualTime()->Iterations(10)->Unit(benchmark::unit)

SORVANE_HEAVIEST(mean_logic_frame, kMicrosecond);
SORVANE_HEAVIEST(mean_picture, kMillisecond);
SORVANE_HEAVIEST(restart, kMillisecond);
SORVANE_HEAVIEST(change_of_room, kMillisecond);

} // namespace
} // namespace sorvane
