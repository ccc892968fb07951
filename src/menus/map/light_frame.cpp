/*
 * Builds the level-select panel, keeps its selection and carries out what the player chose. The
 * input half of the class calls leave_for, change_world or a toggle; each of them changes the
 * state, which stops further choices, and arms timers. run_timers then finishes the job: it ends a
 * toggle, or covers the screen and later goes to next_room. Flags in the game state tell the next
 * map from which side it was entered.
 */
#include "menus/map/light_frame.h"

#include <utility>

#include "art/menus/level_select.h"
#include "baked/sounds.h"
#include "core/transitions/transitions.h"
#include "menus/map/hard_mode.h"
#include "menus/map/map_texts.h"
#include "menus/map/overworld.h"
#include "menus/map/snake.h"
#include "menus/progress.h"

namespace sorvane {
namespace {

// The toggling state lasts this long, and no new choice is read meanwhile.
constexpr double toggle_frames = 12;
constexpr double arrow_swing = 16;

constexpr ButtonStyle previous_style{"prev_button", spr_previous_button, spr_previous_button_down};
constexpr ButtonStyle next_style{"next_button", spr_next_button, spr_next_button_down};

} // namespace

LightFrame::LightFrame() : Actor(spr_light_frame) {}

std::string LightFrame::fault(const KindRegistry& /*kinds*/) const {
    // With ten levels to a world, 11 and 21 can open one, but 10 and 12 can't.
    const bool opens_world = is_recorded_level(starting_level) && starting_level % levels_per_world == 1;
    return opens_world ? "" : "starting_level must be the first level of a world";
}

void LightFrame::on_create() {
    depth = -3;
    for (int index = 0; index < levels_per_world; ++index) {
        // The button at an index stands for starting_level plus that index; start_selected_level
        // relies on it.
        button_list[index] =
            create<LevelButton>(position() + snake[index], depth - 1, starting_level + index);
    }
    add_ways_out();
    add_camera();
    // Needs the buttons to exist, since it highlights one of them.
    select_first_level();
    if (game().mobile) phone_widgets = create<PhoneWidgets>({}, depth);

    // Cleared only now, because add_camera and select_first_level both read these flags. Left set,
    // they would make the next visit look like an arrival from a neighbouring world.
    game().overworld_entered_left = false;
    game().overworld_entered_right = false;
    total_time = total_time_string(game());
    // A direction that is held as the room starts is no fresh press.
    pacer.held = {Direction::left, Direction::right, Direction::up, Direction::down};
    show_texts(false);
    wake_timer.arm(48);
}

void LightFrame::add_ways_out() {
    const int next_first_level = starting_level + levels_per_world;
    const bool has_previous = starting_level > 1;
    // The next world shows only once its first level is unlocked: on the panel of levels 1 to 10,
    // that is level 11.
    const bool has_next = next_first_level <= level_count && is_unlocked(game(), next_first_level);
    const double height = game().mobile ? y - 2 : centre().y;
    const Vec2 before{x - 64, height};
    const Vec2 after{x + sprite_width() + 32, height};

    // A phone gets buttons that can be tapped; elsewhere the arrows are mere decoration.
    if (game().mobile) {
        if (has_previous) prev_button = create<MenuButton>(before, depth, previous_style);
        if (has_next) next_button = create<MenuButton>(after, depth, next_style);
        return;
    }
    if (has_previous)
        create<HoveringDecal>(before, depth, spr_prev_arrow, "prev_arrow", Hover::sideways(-arrow_swing));
    if (has_next)
        create<HoveringDecal>(after, depth, spr_next_arrow, "next_arrow", Hover::sideways(arrow_swing));
}

void LightFrame::add_camera() {
    // Coming from the left, the camera starts one screen width left of the panel and glides in.
    // With a centre at 1500 and a screen 960 wide, it travels from 540 to 1500.
    const int side = game().overworld_entered_left ? -1 : (game().overworld_entered_right ? 1 : 0);
    camera = create<OverworldCamera>(centre() + Vec2{side * game().screen_width, 0});
    if (side != 0) get(camera)->tween(Property::x, centre().x, {78, Ease::in_out_quad});
}

void LightFrame::select_first_level() {
    // Counted from this world's first level: on the panel that starts at 11, last playing level 14
    // gives 3, the fourth button. A result outside 0 to 9 belongs to another world and leaves the
    // first button selected.
    const int last_played = game().last_stage_played - starting_level;
    if (game().overworld_entered_right) {
        list_selected = levels_per_world - 1;
    } else if (!game().overworld_entered_left && last_played >= 0 && last_played < levels_per_world) {
        list_selected = last_played;
    }
    highlight_selected_level();
}

void LightFrame::highlight_selected_level() {
    pacer.moved();
    // Silent while the room starts and while it is being left, as can_move is false then.
    if (can_move) play(snd_pop);
    for (LevelButton& button : all<LevelButton>()) button.set_selected(button.level == selected_level());
}

void LightFrame::show_texts(bool shown) {
    can_move = shown;
    if (auto* map = first<Overworld>()) map->hide_text = !shown;
}

void LightFrame::run_timers() {
    pacer.run_timers();
    // The player may already have chosen a level before this timer ends, and the texts must not
    // come back then.
    if (due(wake_timer) && state != State::leaving) show_texts(true);
    if (due(toggle_timer)) finish_toggle();
    if (due(cover_timer)) cover_screen();
    if (due(leave_timer)) world().go_to(next_room);
}

// The screen is covered after 12 frames and the room changes after 84. All sounds stop here,
// unlike in change_world, where the map's music plays on.
void LightFrame::leave_for(std::string room) {
    state = State::leaving;
    next_room = std::move(room);
    show_texts(false);
    stop_all_sounds();
    play(snd_ui_click);
    cover_timer.arm(12);
    leave_timer.arm(12 + 72);
}

void LightFrame::change_world(Side side) {
    state = State::leaving;
    next_world = side;
    // Any level of the neighbouring world would find its map; from starting_level 11 these are 10
    // and 21. Callers make sure that the world exists.
    next_room = map_room_of(side == Side::left ? starting_level - 1 : starting_level + levels_per_world);
    show_texts(false);

    const double half_view = game().screen_width / 2;
    // The camera's place is the middle of the view, so it stops half a screen short of the room's
    // end.
    const double room_end = side == Side::left ? half_view : world().room_width() - half_view;
    get(camera)->tween(Property::x, room_end, {90, Ease::in_out_quad});
    cover_timer.arm(30);
    leave_timer.arm(30 + 42);
}

void LightFrame::cover_screen() {
    Transitions& transitions = *first<Transitions>();
    // Without a next_world the panel is being left for a level or the title.
    if (!next_world) {
        transitions.cover_with_blocks();
    } else if (next_world == Side::left) {
        game().wipe_in_left = true;
        // Going left means arriving at the right end of the previous world, so the sides are
        // swapped.
        game().overworld_entered_right = true;
        transitions.wipe_out_from_left();
    } else {
        game().wipe_in_right = true;
        game().overworld_entered_left = true;
        transitions.wipe_out_from_right();
    }
}

void LightFrame::toggle_possum_mode() {
    state = State::toggling;
    toggle_timer.arm(toggle_frames);
    shake_camera(1.2);
    play(snd_crumble);

    game().possum_mode = !game().possum_mode;
    // Turning the mode on turns the other two off; turning it off leaves them alone.
    if (!game().possum_mode) return;
    game().timer_mode = false;
    // The themes need a new choice only if hard mode was really on.
    if (std::exchange(game().hard_mode, false)) choose_map_theme(*this);
}

void LightFrame::toggle_timer_mode() {
    state = State::toggling;
    toggle_timer.arm(toggle_frames);
    play(snd_ui_click);

    game().timer_mode = !game().timer_mode;
    // The two modes exclude each other, here as in toggle_possum_mode.
    if (game().timer_mode) game().possum_mode = false;
    request_save();
}

void LightFrame::finish_toggle() {
    // A held direction can still move the selection into another world during a toggle. The state
    // is leaving by then and must stay so.
    if (state == State::toggling) state = State::choosing;
    if (PhoneWidgets* widgets = get(phone_widgets)) widgets->show_modes();
}

void LightFrame::draw_screen(Canvas& canvas) const {
    if (!can_move || game().mobile) return;
    draw_level_heading(canvas, game(), selected_level(), level_name(selected_level()));
    if (game().timer_mode) draw_best_times(canvas, game(), selected_level(), total_time);
    draw_button_hints(canvas, game());
}

} // namespace sorvane
