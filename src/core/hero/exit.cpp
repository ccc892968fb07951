/*
 * Takes the hero from touching the goal to the next room. reach_goal() takes steering away from
 * him and notes where to stand, walk_to_place() brings him there over the following frames, and
 * exit_level() records the result and either starts the dance or, on an exit ride, changes rooms
 * at once. The steps share the exit state, whose flags keep a finished step from running again.
 */
#include "core/hero/tovrik.h"

#include <algorithm>
#include <utility>

#include "baked/sounds.h"
#include "core/camera/camera.h"
#include "core/roles/listeners.h"
#include "core/stage/stage_logic.h"

namespace sorvane {
namespace {

constexpr double near_enough = 4;
constexpr double hop_bonus = units(2);
// Frames. Then he counts as arrived wherever he stands, so that nothing in his way or under his feet can
// keep the level from ending.
constexpr int longest_walk = 240;
constexpr double framing_offset = 32;

} // namespace

void Tovrik::touch_goal() {
    Goal* met = exiting ? nullptr : touching<Goal>();
    if (!met) return;
    // The place lies on the side the goal faces: with its middle at 200, a stand-off of 40 and
    // left set, he walks to 160.
    const Side front = left_if(met->left);
    reach_goal(*met, met->middle() + toward(front, met->stand_off()),
               {met->middle() + toward(front, framing_offset), y});
}

void Tovrik::reach_goal(Goal& reached, double place_x, Vec2 framing) {
    for (LevelListener& listener : all<LevelListener>()) listener.on_goal_reached();
    if (auto* stage = first<StageLogic>(); stage && game().timer_mode) stage->stop_timer();
    if (auto* camera = first<Camera>()) camera->frame_exit(framing);

    game().stage_clear = true;
    exiting = true;
    exit.goal = reached;
    exit.place_x = place_x;

    steering.reset();
    set_velocity({});
    take_off(0);
    rider.on_platform = false;
    play(snd_jump);
}

void Tovrik::walk_to_place() {
    Goal* goal = exit_animation || exit.dancing ? nullptr : get(exit.goal);
    if (!goal) return;

    const double way = exit.place_x - x;
    // The count goes on while he waits in the air, so frame 241 ends the walk even if he never
    // lands.
    const bool given_up = ++exit.frames_walked > longest_walk;
    if (magnitude(way) > near_enough && !given_up) {
        hspeed = sign(way) * (run_speed() + (on_ground || rider.on_platform ? 0 : hop_bonus));
        return;
    }

    hspeed = 0;
    if (!on_ground && !given_up) return;
    exit_animation = true;
    jump.rising = false;
    rider.on_platform = false;
    replay(poses().s_idle[left_if(goal->x <= x)]);
    goal->talk_in(36);
}

void Tovrik::begin_exit_ride() {
    exit.riding_out = true;
    riding = true;
    on_ground = true;
    gravity_on = true;
    show(poses().s_ride);
}

void Tovrik::exit_level() {
    game().roravu_dialog_read = false;
    game().dolphin_dialog_read = false;
    // A later call during the dance stops here, so the clear is not recorded twice and the floors
    // stay as they were.
    if (exit.dancing) return;

    rider = {};
    stop_all_sounds();
    record_clear();
    if (exit.riding_out) return go_to_next_room();
    if (in_room("Level37")) show(poses().s_idle.left);

    exit.dancing = true;
    exit.floor_y = bbox_top() - 1;
    if (const Goal* goal = get(exit.goal)) {
        exit.partner_floor_y = goal->y;
        exit.partner_side = left_if(goal->x <= x);
    }
}

void Tovrik::record_clear() {
    if (game().star_collected || star_collected) {
        game().star_collected = false;
        if (auto* stage = first<StageLogic>()) stage->record_star();
    }

    const int level = level_number();
    if (!is_recorded_level(level)) return;
    game().highest_level = std::max(game().highest_level, level);
    std::vector<int>& cleared_hard = game().hard_list;
    // Each level enters the list once, so its length counts different levels and replaying one
    // brings the achievement no nearer.
    if (game().hard_mode && std::ranges::count(cleared_hard, level) == 0) {
        cleared_hard.push_back(level);
        if (std::ssize(cleared_hard) >= level_count) grant(Achievement::hard_mode);
    }
    request_save();
}

void Tovrik::go_to_next_room() {
    game().checkpoint_passed = false;
    std::string next = room_after_level(level_number(), game().possum_mode);
    if (exit.riding_out) next = game().possum_mode ? "Level11" : "CutsceneMeadow";
    if (!world().has_room(next)) next = "Title"; // only a room outside the fifty can lead nowhere
    // The message goes in between: if next was "Level8", current_level becomes "Level8" and the
    // room entered is "PossumMessage". This comes after the fallback, so the stored room exists.
    if (show_possum_message) game().current_level = std::exchange(next, "PossumMessage");
    world().go_to(next);
}

} // namespace sorvane
