#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sorvane {

inline constexpr int level_count = 50;
inline constexpr int levels_per_world = 10;
inline constexpr int star_count = 43;
inline constexpr int no_stars_list[] = {1, 2, 10, 20, 30, 40, 50};

enum class StageType : std::uint8_t {
    none,
    jungle,
    desert,
    sewer,
    port,
    sea,
    // Older types, which only their test rooms have.
    seaside,
    snow,
    cave,
    office,
    meadow,
    swamp,
    temple,
    space,
};

// The digits of a room name that contains "Level"; 0 for any other room.
int level_number_of(std::string_view room_name);
std::string level_room(int level_number);

// Only these levels have a place in the save.
constexpr bool is_recorded_level(int level_number) {
    return level_number >= 1 && level_number <= level_count;
}

bool has_star(int level_number);

StageType stage_type_of_level(int level_number);
StageType stage_type_of_room(std::string_view room_name);

// Where the game goes when that level has been cleared. The possum has no time for cutscenes.
std::string room_after_level(int level_number, bool possum_mode);

} // namespace sorvane
