/*
 * Draws a room into one PNG, either all of it or the part given by --area. One Simulation supplies
 * the unplayed world for the background diagram; with --path a second one, started from the same
 * setup, plays the inputs and yields the trail laid over it. The drawing happens in the command's
 * callback, inside the parse of the command line, so whatever is thrown here leaves through that
 * parse.
 */
#include <CLI/CLI.hpp>

#include "core/hero/tovrik.h"
#include "sim/commands/commands.h"
#include "sim/commands/room_diagram.h"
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

Area area_to_show(const std::vector<int>& asked, const World& world) {
    if (asked.empty()) return whole_room(world);
    const std::vector<double> area(asked.begin(), asked.end());
    // The option's range check lets negatives through, since a corner may lie left of the room or
    // above it. For a width or height they are refused here, and so is 0.
    if (area[2] < 1 || area[3] < 1) throw std::runtime_error("--area: width and height must be above 0");
    return {{area[0], area[1]}, {area[2], area[3]}};
}

// Where the hero was on each frame, until the inputs end or he leaves the room.
std::vector<Vec2> trail_of(const PictureArguments& arguments) {
    Simulation run(rooms_folder(), arguments.setup, load_inputs(arguments.path));
    const Room& room = run.world().room();
    std::vector<Vec2> trail;
    while (!run.finished()) {
        run.step();
        // Positions in another room would mean nothing on this picture, so the trail ends as soon
        // as the world's room is a different object.
        if (&run.world().room() != &room) break;
        // While there is no hero his last place is repeated, which keeps one point per frame.
        // Before he first appears nothing is added.
        if (const Tovrik* hero = run.world().first<Tovrik>())
            trail.push_back(hero->position());
        else if (!trail.empty())
            trail.push_back(trail.back());
    }
    return trail;
}

void draw_picture(const PictureArguments& arguments) {
    const Simulation start(rooms_folder(), arguments.setup);
    const World& world = start.world();
    Diagram diagram = room_diagram(world, area_to_show(arguments.area, world), arguments.scale);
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
