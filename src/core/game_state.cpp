/*
 * Fills in the values that depend on the system at launch, then serves the world's shared state
 * through copying, hashing and a reset at each room's start. The system is read in the constructor
 * and not kept.
 */
#include "core/game_state.h"

#include <algorithm>

#include "platform/hash.h"
#include "platform/numbers.h"
#include "platform/services/system.h"

namespace sorvane {
namespace {

ConsoleMode console_mode_of(OperatingSystem system) {
    switch (system) {
    case OperatingSystem::xbox_one: return ConsoleMode::xbox_one;
    case OperatingSystem::ps4:
    case OperatingSystem::ps5: return ConsoleMode::playstation;
    case OperatingSystem::switch_console: return ConsoleMode::switch_console;
    case OperatingSystem::windows: return ConsoleMode::windows;
    default: return ConsoleMode::other;
    }
}

// The floor stops a tall phone from getting too thin a view. At height 540, a 1080 by 2400 display
// (0.45) is treated as 0.49, giving 264.6 before to_pixel; turned sideways it gives 1200.
double phone_view_width(Vec2 display, double view_height) {
    constexpr double narrowest_aspect = 0.49;
    return to_pixel(view_height * std::max(display.x / display.y, narrowest_aspect));
}

} // namespace

GameState::GameState(const System& system) {
    const OperatingSystem running_on = system.operating_system();
    console_mode = console_mode_of(running_on);
    mobile = running_on == OperatingSystem::ios || running_on == OperatingSystem::android;
    ps5 = running_on == OperatingSystem::ps5;
    interpolate = mobile;
    // Reads console_mode, so it must come after that is set.
    keyboard_mode = console_mode == ConsoleMode::windows;
    if (mobile) screen_width = phone_view_width(system.display_size(), screen_height);
}

std::unique_ptr<SharedState> GameState::clone() const {
    return std::make_unique<GameState>(*this);
}

// Covers part of the state: two states that differ in the sound settings alone hash alike.
void GameState::add_to(Hash& hash) const {
    hash.add(highest_level).add(last_stage_played).add(camerax).add(cameray).add(camera_boundary_number);
    for (const int level : stars_list) hash.add(level);
    for (const int level : hard_list) hash.add(level);
    for (const int time : best_times_h) hash.add(time);
    for (const bool flag : {hard_mode, timer_mode, possum_mode, checkpoint_passed, star_collected, gameover,
                            stage_clear, game_paused, dialog_box_open}) {
        hash.add(flag);
    }
}

// The checkpoint flag and the chosen camera set are left as they are, so they carry over.
void GameState::start_room() {
    game_paused = false;
    camerax = 0;
    cameray = 0;
}

} // namespace sorvane
