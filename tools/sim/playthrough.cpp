/*
 * Replays inputs through a room to tell whether they clear it and whether a person could play
 * them. replay_fault stops at the first reason that they do not clear it, while slack_faults and
 * blind_leaps gather all that they find in inputs taken to have passed it. Each check sets up a
 * Simulation of its own from the playthrough. The hero has left the level once the world's current
 * room is no longer the same object as the first.
 */
#include "sim/playthrough.h"

#include <algorithm>

#include "bosses/boss.h"
#include "core/stage/checkpoint.h"
#include "game/game.h"
#include "sim/person/slack.h"

namespace sorvane::sim {

bool has_playthroughs(std::string_view room_name) {
    return is_level(room_name) || room_name.ends_with("Arena") || room_name.starts_with("Revodezezad");
}

std::vector<std::string> rooms_with_playthroughs(const RoomLibrary& rooms) {
    std::vector<std::string> names = level_names(rooms);
    for (const std::string& name : rooms.names()) {
        // The levels are already in the list, so without the second test they would be named
        // twice.
        if (has_playthroughs(name) && !is_level(name)) names.push_back(name);
    }
    return names;
}

std::vector<Playthrough> playthroughs_of(const Room& level) {
    const std::string& room = level.name;
    if (!is_level(room)) return {{room, {.room = room}}};

    // Only the first way can ask for the star. Level4 without a checkpoint gives Level4,
    // Level4.hard and Level4.possum; a checkpoint adds Level4.checkpoint.
    std::vector<Playthrough> ways{
        {room, {.room = room}, has_star(level_number_of(room))},
        {room + ".hard", {.room = room, .mode = Mode::hard}},
        {room + ".possum", {.room = room, .mode = Mode::possum}},
    };
    if (std::ranges::count(level.placements, Checkpoint::name, &Placement::kind) > 0)
        ways.push_back({room + ".checkpoint", {.room = room, .checkpoint = true}});
    return ways;
}

std::optional<std::string> replay_fault(const std::filesystem::path& rooms_folder,
                                        const Playthrough& playthrough, const Inputs& inputs) {
    Simulation run(rooms_folder, playthrough.setup, inputs);
    const Room& level = run.world().room();
    const int number = level_number_of(level.name);
    bool won = false;
    while (!run.finished() && run.deaths() == 0 && &run.world().room() == &level) {
        // Read before the step, since the step that leaves the room puts another in its place.
        // `won` thus tells how things stood as the last frame in the room began.
        won = game_of(run.world()).stage_clear && !run.world().first<Boss>();
        run.step();
    }

    const std::string when = " on frame " + std::to_string(run.frames());
    const GameState& game = game_of(run.world());
    // Deaths are looked at first, so one on the last frame is not reported as inputs that ran out.
    if (run.deaths() > 0) return "the hero dies" + when;
    if (&run.world().room() == &level) return "the inputs end" + when + " with the hero still in the level";
    // A level counts as cleared by the progress that the game has recorded, another room by `won`.
    const bool cleared = is_level(level.name) ? game.highest_level == number : won;
    if (!cleared) return "the level is left without being cleared" + when;
    // He must leave on the very last frame: of 300 frames of input, leaving on frame 299 is a
    // fault.
    if (!run.finished()) return "the inputs go on after the level ends" + when;
    if (playthrough.with_star && std::ranges::count(game.stars_list, number) == 0)
        return "the star is missed";

    if (!is_level(level.name)) return std::nullopt;
    const std::string next = room_after_level(number, game.possum_mode);
    // A next room that does not exist is not held against the inputs.
    if (run.world().has_room(next) && run.world().room_name() != next) return "the next room is not " + next;
    return std::nullopt;
}

std::vector<std::string> slack_faults(const std::filesystem::path& rooms_folder,
                                      const Playthrough& playthrough, const Inputs& inputs) {
    std::vector<std::string> faults;
    if (auto off_pace = off_the_pace(inputs)) faults.push_back(std::move(*off_pace));
    // Never stepped: it only provides the world before the first frame, from which tight_changes
    // plays on.
    const Simulation start(rooms_folder, playthrough.setup);
    for (const TightChange& change :
         tight_changes(start.world(), inputs, slack_needed(playthrough.setup.mode)))
        faults.push_back(describe(change));
    return faults;
}

std::vector<std::string> blind_leaps(const std::filesystem::path& rooms_folder,
                                     const Playthrough& playthrough, const Inputs& inputs) {
    const Sightlines sightlines = sightlines_along(rooms_folder, playthrough, inputs);
    std::vector<std::string> faults;
    for (const BlindLanding& landing : sightlines.blind_landings()) faults.push_back(describe(landing));
    return faults;
}

Sightlines sightlines_along(const std::filesystem::path& rooms_folder, const Playthrough& playthrough,
                            const Inputs& inputs) {
    Simulation run(rooms_folder, playthrough.setup, inputs);
    const Room& level = run.world().room();
    Sightlines sightlines;
    while (!run.finished() && &run.world().room() == &level) {
        run.step();
        // Asked again because the step may have led into another room, whose view is not this
        // level's.
        if (&run.world().room() == &level) sightlines.look(run.world());
    }
    return sightlines;
}

} // namespace sorvane::sim
