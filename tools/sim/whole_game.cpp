/*
 * Plays the rooms one after another in a single simulation and writes down the inputs of each
 * under its name. Levels take theirs from a recording, while other rooms get them made up frame by
 * frame. Both helpers return when a room is at its frame 0, where the loop reads the next name.
 */
#include "sim/whole_game.h"

#include <stdexcept>

#include "game/game.h"
#include "sim/simulation.h"

namespace sorvane::sim {
namespace {

constexpr int longest_scene = 5 * 60 * frames_per_second;
constexpr int reading_time = 3 * frames_per_second; // before a screen that waits for a key gets one
constexpr int press_length = 6;

bool waits_for_a_key(std::string_view room) {
    return room == "Title" || room == "PossumMessage";
}

// The recording must end on the very frame that enters another room, without a death on the way.
// The room's address tells a new room from the same one begun again.
Inputs play_level(Simulation& run, const std::filesystem::path& recording) {
    const Room& level = run.world().room();
    Inputs inputs = load_inputs(recording);
    for (const Stretch& stretch : inputs) {
        for (int frame = 0; frame < stretch.frames; ++frame) run.step(stretch.held);
    }
    // Still in the level, it would be played again and again.
    if (run.deaths() > 0 || run.world().room_frame() != 0 || &run.world().room() == &level) {
        throw std::runtime_error(recording.string() + ": does not clear its level as part of the whole game");
    }
    return inputs;
}

Inputs sit_through_scene(Simulation& run) {
    const std::string room(run.world().room_name());
    Inputs inputs;
    // The room is at frame 0 on entry too, so the test has to come after the first step.
    do {
        const int frame = run.world().room_frame();
        if (frame > longest_scene) throw std::runtime_error(room + ": this room does not end");
        InputFrame held;
        // At 60 frames a second, enter is held for frames 174 to 179 of every 180, and released in
        // between.
        held.keys.set(Key::enter,
                      waits_for_a_key(room) && frame % reading_time >= reading_time - press_length);
        run.step(held);
        inputs.push_back({1, held});
    } while (run.world().room_frame() != 0);
    return inputs;
}

} // namespace

std::string join_whole_game(const std::filesystem::path& rooms_folder,
                            const std::filesystem::path& recordings) {
    Simulation run(rooms_folder, {.room = std::string(first_room)});
    std::string text;
    // The test sees the room just played, so Ending itself is still included.
    for (std::string room; room != "Ending";) {
        room = run.world().room_name();
        const Inputs played =
            is_level(room) ? play_level(run, recordings / (room + ".inputs")) : sit_through_scene(run);
        text += "# " + room + '\n' + format_inputs(played);
    }
    return text;
}

} // namespace sorvane::sim
