/*
 * Turns the buttons and directions of the playing pad into steps on the map, a change of room or a
 * toggle. read_buttons serves one request a frame, in a fixed order, and looks at directions only
 * when no button matched. Leaving, changing the figure and the two toggles all set button_pressed
 * and arm timers for what comes after.
 */
#include "menus/older/walker.h"

#include <utility>

#include "art/core/effects.h"
#include "baked/sounds.h"
#include "core/transitions/overlays.h"
#include "menus/map/hard_mode.h"
#include "menus/progress.h"

namespace sorvane {
namespace {

constexpr double stick_threshold = 0.2;
constexpr double toggle_shake = 1.2;

} // namespace

void MapWalker::read_buttons() {
    const auto pressed = [&](PadButton button) { return input().pressed(game().playing_index, button); };
    // level_underfoot is null while it walks, so this may run only while it stands on a level
    // node.
    const LevelNode& here = *level_underfoot();
    if (confirm_pressed(*this)) {
        leave_for(level_room(here.level));
    } else if (back_pressed(*this)) {
        leave_for("Title");
    } else if (game().possum_mode_unlocked && pressed(PadButton::face3)) {
        start_changing_figure();
    } else if (timer_mode_offered(game()) && pressed(PadButton::face4)) {
        toggle_timer_mode();
    } else if (game().console_mode == ConsoleMode::xbox_one && pressed(PadButton::left_shoulder)) {
        toggle_hard_mode();
    } else {
        read_directions(here);
    }
}

void MapWalker::read_directions(const LevelNode& here) {
    // With a highest_level of 3, levels up to 4 are open: the way forward is free from level 3 and
    // shut at level 4.
    const bool way_forward = !here.last && here.level < level_count && is_unlocked(game(), here.level + 1);
    const bool way_back = !here.first && here.level > 1;
    if (way_forward && steered(Sense::forward)) {
        walk(Sense::forward);
    } else if (way_back && steered(Sense::back)) {
        walk(Sense::back);
    }
}

bool MapWalker::steered(Sense way) {
    // The direction to press follows from the neighbour, so no fixed key means forward or back.
    const OverworldNode* next = neighbour(way);
    if (!next) return false;
    const Direction direction = direction_of(*next);
    return arrow_pressed(*this, direction) || stick_leans(*this, direction, stick_threshold);
}

void MapWalker::leave_for(std::string room) {
    // An unknown room is turned down before anything changes: button_pressed keeps its value and
    // no timer starts.
    if (!world().has_room(room)) return;
    button_pressed = true;
    next_room = std::move(room);
    // Silence comes before the click, which would otherwise be cut off with the rest.
    stop_all_sounds();
    hide_texts();
    play(snd_ui_click);
    cover_timer.arm(12);
    // Both timers count from this call, so this one runs out at frame 84, 72 frames after the
    // cover's.
    leave_timer.arm(12 + 72);
}

void MapWalker::start_changing_figure() {
    button_pressed = true;
    get(figure)->flash_white = get(figure)->kind_name() == "opossum_sprite";
    shake_camera(toggle_shake);
    play(snd_crumble);
    change_timer.arm(12);
    release_timer.arm(12 + 6);
}

// No turn to the left here: on a level node every step faces him down before he is drawn.
void MapWalker::change_figure() {
    puff_burst(spr_puff, get(figure)->centre(), tile_size);
    game().possum_mode = !game().possum_mode;
    get(figure)->flash_white = false;
}

void MapWalker::toggle_timer_mode() {
    button_pressed = true;
    game().timer_mode = !game().timer_mode;
    play(snd_ui_click);
    request_save();
    release_timer.arm(12);
}

// The map's controller brings the weather into line.
void MapWalker::toggle_hard_mode() {
    button_pressed = true;
    game().hard_mode = !game().hard_mode;
    choose_map_theme(*this);
    shake_camera(toggle_shake);
    play(snd_thunder);
    create<WhiteFlash>(view_corner(), layer::front_top);
    release_timer.arm(6);
}

} // namespace sorvane
