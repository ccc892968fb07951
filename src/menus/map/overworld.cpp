/*
 * Runs a world map as a whole: its entrance, music, borders, scenery and the texts for stars and
 * world name. On creation it takes the flags that the last room left in the game state and hides
 * the view under a black overlay, until a timer starts the matching transition. After that, each
 * end_step moves the layers. LightFrame sets the wipe flags on its way out and hides the texts
 * here while its own are hidden.
 */
#include "menus/map/overworld.h"

#include <algorithm>
#include <utility>

#include "art/menus/level_select.h"
#include "baked/sounds.h"
#include "core/fonts.h"
#include "core/transitions/overlays.h"
#include "core/transitions/transitions.h"
#include "menus/map/hard_mode.h"
#include "menus/map/map_border.h"
#include "menus/map/map_scenery.h"
#include "platform/graphics/canvas.h"
#include "scenery/sea_light_fade.h"

namespace sorvane {
namespace {

// The entries of boss_dialog_read before this index keep their value when a map opens.
constexpr int first_world_boss = 11;

std::string_view world_name(std::string_view room) {
    constexpr std::pair<std::string_view, std::string_view> names[] = {
        {"MapJungle", "GANGALO JUNGLE"}, {"MapDesert", "POLVUJO DESERT"}, {"MapSewer", "RUBO SEWER"},
        {"MapPort", "HAVENO PORT"},      {"MapSea", "MARFUNDO SEA"},
    };
    for (const auto& [map, name] : names) {
        if (map == room) return name;
    }
    // Other maps show no name.
    return {};
}

} // namespace

void Overworld::on_create() {
    depth = -5;
    fade_actor = create<SeaLightFade>({}, 0);
    // Runs on each visit, but unlocks and saves just once.
    if (std::ssize(game().stars_list) >= star_count && !game().possum_mode_unlocked) {
        game().possum_mode_unlocked = true;
        request_save();
    }
    // The request is used up here, so a map that is opened without one does not start the themes
    // again.
    if (std::exchange(game().start_overworld_music, false)) music_timer.arm(18);
    // In a room 3000 wide with a screen of 960, the view starts at 2040.
    if (game().map_enter_right) game().camerax = world().room_width() - game().screen_width;

    put_up_borders();
    prepare_entrance();
    forget_last_visit();
    start_map_flurries(*this);
}

void Overworld::forget_last_visit() {
    // These marks belong to a single try at a level; a map visit ends it, so the dialogs can be
    // read again.
    GameState& state = game();
    std::fill(state.boss_dialog_read.begin() + first_world_boss, state.boss_dialog_read.end(), false);
    state.roravu_dialog_read = false;
    state.dolphin_dialog_read = false;
    state.checkpoint_passed = false;
    state.star_collected = false;
    state.dialog_box_open = false;
}

void Overworld::put_up_borders() {
    const bool mobile = game().mobile;
    // These are screen coordinates, which the pieces add to the view's corner. The start of -100
    // goes with the extra 200 that MapBorder stretches them by.
    create<MapBorder>({-100, mobile ? -12.0 : -50.0}, -1, MapBorder::Piece::top);
    create<MapBorder>({-100, game().screen_height - (mobile ? 86 : 48)}, -1, MapBorder::Piece::bottom);
}

void Overworld::prepare_entrance() {
    // Each flag is taken down as it is read, so that it serves one entrance only. With neither
    // set, the map opens with blocks.
    if (std::exchange(game().wipe_in_right, false)) {
        trans_in_type = Entrance::wipe_from_right;
    } else if (std::exchange(game().wipe_in_left, false)) {
        trans_in_type = Entrance::wipe_from_left;
    }
    overlay = create<BlackOverlay>(view_corner(), -7);
    // Blocks wait longer than a wipe before they start.
    reveal_timer.arm(trans_in_type == Entrance::blocks ? 18 : 6);
}

void Overworld::run_timers() {
    if (due(music_timer)) start_music();
    if (due(reveal_timer)) reveal();
}

void Overworld::start_music() {
    if (game().music_disabled) return;
    // The gains are set before the loops start, so the wrong theme is not heard at first. Both
    // start together, and a later change of mode only has to swap the gains.
    choose_map_theme(*this);
    loop(snd_overworld_theme);
    loop(snd_hard_theme);
}

void Overworld::reveal() {
    discard(overlay);
    // The room must hold a Transitions actor by now, as the pointer is not checked.
    Transitions& transitions = *first<Transitions>();
    switch (trans_in_type) {
    case Entrance::wipe_from_right: return transitions.wipe_in_from_right();
    case Entrance::wipe_from_left: return transitions.wipe_in_from_left();
    case Entrance::blocks: return transitions.reveal_with_blocks();
    }
}

void Overworld::end_step() {
    scroll_map_scenery(*this);
    keep_weather(*this);
    // Only the sea map has rays to fade, though the fade actor exists on all maps.
    if (Backdrop* rays = in_room("MapSea") ? world().backdrop("Background_2") : nullptr) {
        rays->alpha = get(fade_actor)->light();
    }
}

void Overworld::draw_screen(Canvas& canvas) const {
    if (hide_text) return;
    const GameState& state = game();
    const std::string stars = std::to_string(state.stars_list.size()) + '/' + std::to_string(star_count);
    // Off the phone the text is measured, so that it ends 30 before the right edge however many
    // digits it has.
    const Vec2 at =
        state.mobile ? Vec2{118, 30} : Vec2{state.screen_width - 30 - cutscene_font_white.width(stars), 12};
    canvas.text(cutscene_font_white, stars, at);
    canvas.sprite(spr_star_count_star, 0, at - Vec2{state.mobile ? 34.0 : 36.0, 6});

    // Elsewhere the best times take the name's place.
    if (state.timer_mode && !state.mobile) return;
    canvas.text(cutscene_font_white, world_name(world().room_name()), {state.screen_width / 2, at.y},
                {.align = Align::centre});
}

} // namespace sorvane
