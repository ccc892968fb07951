/*
 * Turns room names into level numbers and back, and derives from the number a level's stage type,
 * its star and the room that follows. Everything is computed from the arguments and constant
 * tables, with no state kept between calls.
 */
#include "core/level_numbers.h"

#include <algorithm>
#include <utility>

namespace sorvane {

int level_number_of(std::string_view room_name) {
    constexpr int ceiling = 1'000'000; // keeps a name full of digits from overflowing
    if (room_name.find("Level") == std::string_view::npos) return 0;
    int number = 0;
    for (const char letter : room_name) {
        // "Level12" gives 1, then 12. Digits anywhere in the name are joined, so "Level3B2" would
        // give 32.
        if (letter >= '0' && letter <= '9') number = std::min(number * 10 + (letter - '0'), ceiling);
    }
    return number;
}

std::string level_room(int level_number) {
    return "Level" + std::to_string(level_number);
}

bool has_star(int level_number) {
    // The range check comes first, so 0 or 51 has no star. The 50 levels less the 7 listed leave
    // the 43 of star_count.
    return is_recorded_level(level_number) && std::ranges::count(no_stars_list, level_number) == 0;
}

StageType stage_type_of_level(int level_number) {
    // Tested from the last world down. Level 40 is not above 40 and stays port, while 41 is sea; 0
    // ends up as jungle.
    if (level_number > 4 * levels_per_world) return StageType::sea;
    if (level_number > 3 * levels_per_world) return StageType::port;
    if (level_number > 2 * levels_per_world) return StageType::sewer;
    if (level_number > levels_per_world) return StageType::desert;
    return StageType::jungle;
}

StageType stage_type_of_room(std::string_view room_name) {
    constexpr std::pair<std::string_view, StageType> unnumbered_rooms[] = {
        {"SeaTest", StageType::sea},         {"PortTest", StageType::port},
        {"SewerTest", StageType::sewer},     {"DesertTest", StageType::desert},
        {"SeasideTest", StageType::seaside}, {"SnowTest", StageType::snow},
        {"CaveTest", StageType::cave},       {"OfficeTest", StageType::office},
        {"MeadowTest", StageType::meadow},   {"SwampTest", StageType::swamp},
        {"TempleTest", StageType::temple},   {"SpaceTest", StageType::space},
        {"Boss6Arena", StageType::port},     {"Boss9Arena", StageType::desert},
        {"Boss10Arena", StageType::sewer},
    };
    // The whole name must match. These names lack "Level", so without the table they would count
    // as level 0 and become jungle.
    for (const auto& [name, type] : unnumbered_rooms) {
        if (name == room_name) return type;
    }
    return stage_type_of_level(level_number_of(room_name));
}

std::string room_after_level(int level_number, bool possum_mode) {
    constexpr std::pair<int, std::string_view> scenes[] = {
        {10, "CutsceneDesert"},
        {20, "CutsceneSewer"},
        {30, "CutscenePort"},
        {40, "CutsceneSea"},
    };
    if (level_number == level_count) return "Ending";
    for (const auto& [last_of_world, scene] : scenes) {
        // In possum mode the scene is passed over, and level 10 leads straight to "Level11".
        if (level_number == last_of_world && !possum_mode) return std::string(scene);
    }
    return level_room(level_number + 1);
}

} // namespace sorvane
