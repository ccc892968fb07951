/*
 * Conducts an attempt at a level, from its sounds and the hero's arrival to its pauses and
 * records. A pause takes two frames: `step` sets `game_paused`, `before_draw` freezes the room,
 * and the next `step` creates the menu. `resume_timer` or `leave_timer` then ends it. New best
 * times and stars go into the game state first, and a save is requested after.
 */
#include "core/stage/stage_logic.h"

#include <algorithm>

#include "core/hero/tovrik.h"
#include "core/stage/checkpoint.h"
#include "core/stage/stage_markers.h"
#include "core/stage/stage_sounds.h"
#include "core/transitions/overlays.h"

namespace sorvane {
namespace {

// Where the hero is buried, from a marker's left edge and bottom row.
constexpr Vec2 at_start_point{16, -28};
constexpr Vec2 at_checkpoint{46, 4};
constexpr double possum_lift = 21; // he lies on the ground instead of in it

} // namespace

void StageLogic::on_create() {
    depth = layer::front_top;
    if (game().mobile) create_named("pause_button", position(), -2);
    stop_all_sounds();
    record_visit();
    create<BlackOverlay>(view_corner(), layer::front_top);

    // The type must be set before the ambience is chosen and the leaves are started below. The
    // loop also has to come after `stop_all_sounds`, which would silence it.
    game().stage_type = stage_type_of_room(world().room_name());
    loop(sounds_of(game().stage_type).ambience);
    bring_on_hero();

    if (game().timer_mode) create_named("timer_banner", {-100, 10}, layer::camera_bounds);
    clock_timer.arm(LevelClock::frames_per_tick);
    if (game().stage_type == StageType::jungle) leaf_timer.arm(36);
}

void StageLogic::record_visit() {
    if (!is_recorded_level(level_number())) return;
    game().last_stage_played = level_number();
    request_save();
}

void StageLogic::bring_on_hero() {
    // A checkpoint counts only if it was passed and the room has one. Otherwise he begins at the
    // start point, with the camera boundary back at 1.
    const Actor* checkpoint = game().checkpoint_passed ? first<Checkpoint>() : nullptr;
    if (!checkpoint) game().camera_boundary_number = 1;

    if (const Actor* marker = checkpoint ? checkpoint : first<StartPoint>()) {
        // y grows downward, so the lift is subtracted. A start point at x 100 with its bottom at
        // 200 puts him at (116, 172), or at (116, 151) in possum mode.
        const Vec2 foot{marker->x, marker->bbox_bottom() - (game().possum_mode ? possum_lift : 0)};
        create<Tovrik>(foot + (checkpoint ? at_checkpoint : at_start_point));
    }
    for (StartPoint& start : all<StartPoint>()) start.remove();
}

void StageLogic::run_timers() {
    if (due(resume_timer) && game().game_paused) {
        game().game_paused = false;
        pause.end(world());
    }
    if (due(clock_timer)) tick_clock();
    if (due(leaf_timer)) drop_leaf();
    // Clears the flag without ending the freeze, which is why the level stays still. While the
    // freeze holds, `step` takes no new pause.
    if (due(leave_timer)) game().game_paused = false;
}

void StageLogic::step() {
    if (!game().stage_clear && !pause.holding() && pause_pressed()) game().game_paused = true;
    if (pause_menu_due) {
        pause_menu_due = false;
        create_named("pause_menu", view_corner(), 0);
    }
    if (game().console_mode == ConsoleMode::xbox_one && world().services().xbox->suspending()) {
        world().services().xbox->acknowledge_suspend();
    }
}

bool StageLogic::pause_pressed() const {
    return input().pressed(Key::escape) || input().pressed(game().playing_index, PadButton::start);
}

void StageLogic::before_draw() {
    if (!game().game_paused || pause.holding()) return;
    pause.begin(world(), [](const Instance& instance) { return !is_a<RunsWhilePaused>(instance); });
    pause_menu_due = true; // on the next frame, so that it is not frozen too
}

void StageLogic::draw(Canvas& canvas) const {
    pause.draw(canvas, view_corner());
}

void StageLogic::tick_clock() {
    if (timer_on && !game().dialog_box_open && !game().gameover && !game().game_paused) clock.tick();
    // Armed again even when nothing was counted, or the clock would stop for good at the first
    // pause or dialog.
    clock_timer.arm(LevelClock::frames_per_tick);
}

void StageLogic::stop_timer() {
    timer_on = false;
    if (!is_recorded_level(level_number())) return;

    // Levels count from 1 and the lists from 0. A stored 0 means no time yet, so any time beats
    // it; an equal time leaves the record alone.
    const auto entry = static_cast<std::size_t>(level_number() - 1);
    const int previous_total = game().best_times_h[entry];
    if (previous_total != 0 && clock.total_in_hundreths() >= previous_total) return;
    game().best_times_h[entry] = clock.total_in_hundreths();
    game().best_times[entry] = clock.time_string();
    request_save();
}

void StageLogic::record_star() {
    if (!is_recorded_level(level_number())) return;
    std::vector<int>& stars = game().stars_list;
    if (std::ranges::count(stars, level_number()) == 0) {
        stars.push_back(level_number());
        request_save();
    }
    // Checked even when the star was already listed, so a full list that has not unlocked the mode
    // still does so. The list holds no level twice, so its size can be compared with the star
    // count.
    if (std::ssize(stars) >= star_count && !game().possum_mode_unlocked) unlock_possum_mode();
}

void StageLogic::unlock_possum_mode() {
    game().possum_mode_unlocked = true;
    if (Tovrik* tovrik = hero()) tovrik->show_possum_message = true;
    grant(Achievement::stars);
    request_save();
}

void StageLogic::drop_leaf() {
    // Armed before the early return, so that a pause or a lost toss skips one leaf and not all
    // later ones.
    leaf_timer.arm(96);
    if (game().game_paused || looks_random().one_in(2)) return;
    const Vec2 above_view{looks_random().real(0, game().screen_width - 32), -looks_random().real(0, 64)};
    create_named("leaf", view_corner() + above_view);
}

} // namespace sorvane
