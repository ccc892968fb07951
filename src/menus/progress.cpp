/*
 * Answers the menus' questions about saved progress: maps, stars and times. Only return_to_map
 * changes the game state; the others just read it.
 */
#include "menus/progress.h"

#include <algorithm>
#include <sstream>

#include "core/stage/level_clock.h"

namespace sorvane {
namespace {

// "1:05:30" gives (1 * 60 + 5) * 100 + 30 = 6530. Parts that cannot be read count as 0, so an
// empty time adds nothing to a total.
int hundredths_in(const std::string& time) {
    int minutes = 0;
    int seconds = 0;
    int hundredths = 0;
    char colon = 0;
    std::istringstream(time) >> minutes >> colon >> seconds >> colon >> hundredths;
    return (minutes * 60 + seconds) * 100 + hundredths;
}

} // namespace

std::string_view map_room_of(int level_number) {
    switch (stage_type_of_level(level_number)) {
    case StageType::desert: return "MapDesert";
    case StageType::sewer: return "MapSewer";
    case StageType::port: return "MapPort";
    case StageType::sea: return "MapSea";
    default: return "MapJungle";
    }
}

std::string_view return_to_map(GameState& game, std::string_view fresh_room) {
    // Having played stage 5 means that 4 levels are cleared. The maximum keeps a replay of an
    // early stage from lowering the progress.
    game.highest_level = std::max(game.highest_level, game.last_stage_played - 1);
    game.start_overworld_music = true;
    return game.highest_level < 1 ? fresh_room : map_room_of(game.last_stage_played);
}

bool holds_star(const GameState& game, int level_number) {
    return std::ranges::count(game.stars_list, level_number) > 0;
}

const std::string& best_time(const GameState& game, int level_number) {
    // Level 1 is entry 0; a number outside the list throws.
    return game.best_times.at(static_cast<std::size_t>(level_number - 1));
}

std::string total_time_string(const GameState& game) {
    int total = 0;
    for (const std::string& time : game.best_times) total += hundredths_in(time);
    const int seconds = total / 100;
    // A total of 366150 is 3661 seconds and 50 hundredths: 1 hour, 1 minute, 1 second, 50.
    return clock_text({seconds / 3600, seconds / 60 % 60, seconds % 60, total % 100});
}

} // namespace sorvane
