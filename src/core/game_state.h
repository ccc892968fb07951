#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/level_numbers.h"
#include "platform/services/consoles.h"
#include "platform/world/shared_state.h"

namespace sorvane {

class System;

enum class ConsoleMode : std::uint8_t { xbox_one, playstation, switch_console, other, windows };

// What the save file holds.
struct SavedValues {
    SavedValues() { best_times.fill("10:00:00"); }

    bool sound_disabled = false;
    bool music_disabled = false;
    bool vibrate = true;
    bool direction_hint = true;
    bool custom_direction_hint = false;
    double custom_direction_hint_pos = 24;
    bool hard_mode = false;

    int highest_level = 0;
    int last_stage_played = 0;
    std::vector<int> stars_list; // level numbers, each once, in the order they were earned
    std::vector<int> hard_list;
    std::array<std::string, level_count> best_times; // by level number - 1
    std::array<int, level_count> best_times_h{};     // in hundredths of a second; 0 is no time yet

    friend bool operator==(const SavedValues&, const SavedValues&) = default;
};

// The game-wide values. Every kind reads and writes them directly, through `game()`.
struct GameState final : SharedState, SavedValues {
    // The values a launch on that system starts with.
    explicit GameState(const System& system);

    std::unique_ptr<SharedState> clone() const override;
    void add_to(Hash& hash) const override;
    void start_room() override;

    // The system.
    ConsoleMode console_mode = ConsoleMode::other;
    bool mobile = false;
    bool ps5 = false;
    bool interpolate = false;
    bool keyboard_mode = false;     // show key glyphs, and play no rumble
    bool mobile_controller = false; // a pad is in use on a phone
    int playing_index = 0;          // the player's pad slot
    bool os_paused = false;
    bool game_error = false;
    bool controller_error = false;
    bool xbox_signed_in = false;
    XboxUser active_user{};
    std::string display_name = "nothing";

    // The view. The active camera publishes its corner, shake included.
    double screen_width = 960;
    double screen_height = 540;
    double camerax = 0;
    double cameray = 0;

    // Play modes, beside the saved hard mode.
    bool timer_mode = false;
    bool possum_mode = false;
    bool possum_mode_unlocked = false;

    // The current level.
    StageType stage_type = StageType::none;
    bool checkpoint_passed = false;
    bool star_collected = false; // he had the star when he passed the checkpoint
    bool gameover = false;
    bool stage_clear = false;
    bool game_paused = false;
    bool dialog_box_open = false;
    int camera_boundary_number = 1;
    std::string current_level = "Level1"; // the room that follows the possum's message

    // Talks heard on this visit to a level, which a retry skips.
    std::array<bool, 16> boss_dialog_read{}; // by boss number, 1 to 15
    bool roravu_dialog_read = false;
    bool dolphin_dialog_read = false;

    // What one world map tells the next.
    bool map_enter_left = false;
    bool map_enter_right = false;
    bool overworld_entered_left = false;
    bool overworld_entered_right = false;
    bool wipe_in_left = false;
    bool wipe_in_right = false;
    bool start_overworld_music = false;
};

} // namespace sorvane
