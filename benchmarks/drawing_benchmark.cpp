// The aims without a GPU, at 960 by 540: a frame within 1.5 ms in the Jungle, and 2.5 ms in any world.
#include <benchmark/benchmark.h>

#include "platform/sdl/asset_folder.h"
#include "platform/sdl/renderer.h"
#include "support/scene.h"

namespace sorvane {
namespace {

// Ledges, a step and thick ground: about a third of the view is terrain.
std::vector<std::string> landscape() {
    std::vector<std::string> rows(17, std::string(120, '.'));
    for (std::size_t column = 0; column < 120; ++column) {
        const std::size_t ground = column % 20 < 12 ? 13 : 10;
        for (std::size_t row = ground; row < rows.size(); ++row) rows[row][column] = '#';
        if (column % 10 >= 6) rows[6][column] = '#';
    }
    rows[13][2] = 'S';
    return rows;
}

// Pans through the room, so that every part of the backdrop has its turn.
void draw_frame(benchmark::State& state, const char* room) {
    Scene scene(landscape(), room);
    World& world = scene.emerge().world();
    const sdl::Surface screen(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGB888));
    const sdl::Device device(SDL_CreateSoftwareRenderer(screen.get()));
    sdl::Renderer renderer(device.get(), find_asset_folder());
    renderer.draw(world.draw(), 1); // loads the sheets

    const int travel = round_down(world.room_width() - world.view_size().x);
    for (int x = 0; state.KeepRunning(); x = (x + 37) % travel) {
        world.set_view_corner({static_cast<double>(x), 0});
        renderer.draw(world.draw(), 1);
        SDL_RenderFlush(device.get());
    }
}

BENCHMARK_CAPTURE(draw_frame, jungle, "JungleTest")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(draw_frame, desert, "DesertTest")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(draw_frame, sewer, "SewerTest")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(draw_frame, port, "PortTest")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(draw_frame, sea, "SeaTest")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sorvane
