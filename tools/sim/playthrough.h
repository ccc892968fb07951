#pragma once

#include "sim/person/sightlines.h"
#include "sim/simulation.h"

namespace sorvane::sim {

inline constexpr std::string_view playthroughs_folder = "tests/playthroughs"; // within the project

// One of the ways in which every level is proved to be playable.
struct Playthrough {
    std::string name; // "Level4.hard"
    Setup setup;
    bool with_star = false;

    std::filesystem::path file_in(const std::filesystem::path& folder) const {
        return folder / (name + ".inputs");
    }
};

// The fifty levels, and the older bosses' arenas and the burger villain's rooms, which lie outside them.
bool has_playthroughs(std::string_view room_name);
std::vector<std::string> rooms_with_playthroughs(const RoomLibrary& rooms);

std::vector<Playthrough> playthroughs_of(const Room& level);

// Why the inputs do not prove the level, or nothing if they do.
std::optional<std::string> replay_fault(const std::filesystem::path& rooms_folder,
                                        const Playthrough& playthrough, const Inputs& inputs);

// Where inputs that prove the level ask more of a person than one can give: keys changing off the pace, or a
// key change that kills him if it comes a few frames early or late.
std::vector<std::string> slack_faults(const std::filesystem::path& rooms_folder,
                                      const Playthrough& playthrough, const Inputs& inputs);

// Where inputs that prove the level leap over a hazard to a landing that the view did not show as he took
// off.
std::vector<std::string> blind_leaps(const std::filesystem::path& rooms_folder,
                                     const Playthrough& playthrough, const Inputs& inputs);

// What the view shows along inputs that prove the level, from its first frame until he leaves it.
Sightlines sightlines_along(const std::filesystem::path& rooms_folder, const Playthrough& playthrough,
                            const Inputs& inputs);

} // namespace sorvane::sim
