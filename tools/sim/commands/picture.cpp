#include <CLI/CLI.hpp>

#include "core/freeze.h"
#include "core/hero/tovrik.h"
#include "core/transitions/overlays.h"
#include "game/game.h"
#include "sim/commands/commands.h"
#include "sim/commands/diagram.h"
#include "sim/commands/run_options.h"

namespace sorvane::sim {
namespace {

struct PictureArguments {
    Setup setup;
    std::string png;
    bool boxes = false;
    std::string path;
    std::vector<int> area;
    double scale = 1;
};

struct Area {
    Vec2 corner;
    Vec2 size;
};

Area area_to_show(const std::vector<int>& asked, const World& world) {
    if (asked.empty()) return {{}, {world.room_width(), world.room_height()}};
    const std::vector<double> area(asked.begin(), asked.end());
    if (area[2] < 1 || area[3] < 1) throw std::runtime_error("--area: width and height must be above 0");
    return {{area[0], area[1]}, {area[2], area[3]}};
}

void widen_view(World& world, const Area& area) {
    world.set_view_corner(area.corner);
    world.set_view_size(area.size);
    GameState& game = game_of(world);
    game.camerax = area.corner.x;
    game.cameray = area.corner.y;
    game.screen_width = area.size.x;
    game.screen_height = area.size.y;
}

bool belongs_to_room(const Instance& instance) {
    return !is_a<BlackOverlay>(instance);
}

// Where the hero was on each frame, until the inputs end or he leaves the room.
std::vector<Vec2> trail_of(const PictureArguments& arguments) {
    Simulation run(rooms_folder(), arguments.setup, load_inputs(arguments.path));
    const Room& room = run.world().room();
    std::vector<Vec2> trail;
    while (!run.finished()) {
        run.step();
        if (&run.world().room() != &room) break;
        if (const Tovrik* hero = run.world().first<Tovrik>())
            trail.push_back(hero->position());
        else if (!trail.empty())
            trail.push_back(trail.back());
    }
    return trail;
}

void draw_picture(const PictureArguments& arguments) {
    const Simulation start(rooms_folder(), arguments.setup);
    World world = start.world();
    const Area area = area_to_show(arguments.area, world);
    widen_view(world, area);

    Diagram diagram(*world.snapshot(belongs_to_room), area.corner, arguments.scale);
    if (arguments.boxes) {
        for (const Instance* instance : world.instances()) diagram.mark(*instance);
        diagram.rulers();
    }
    if (!arguments.path.empty()) diagram.trail(trail_of(arguments));
    diagram.save(arguments.png);
}

} // namespace

void add_picture(CLI::App& app) {
    const auto arguments = std::make_shared<PictureArguments>();
    CLI::App& command = *app.add_subcommand("picture", "Draw a whole room as one picture");
    add_setup_options(command, arguments->setup);
    command.add_option("OUT", arguments->png, "The PNG to write")->required();
    command.add_flag("--boxes", arguments->boxes, "Add collision boxes, markers and tile numbers");
    command.add_option("--path", arguments->path, "Add the hero's trail under these inputs");
    command.add_option("--area", arguments->area, "Only this part: x,y,width,height in pixels")
        ->delimiter(',')
        ->expected(4)
        ->allow_extra_args(false)
        ->check(CLI::Range(-200'000, 200'000));
    command.add_option("--scale", arguments->scale)->check(CLI::Range(0.05, 4.0));
    command.callback([arguments] { draw_picture(*arguments); });
}

} // namespace sorvane::sim
