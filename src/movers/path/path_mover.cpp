/*
 * Times the moves of a route and turns each into a tween of the owner, a rest or a thud. `set_up`
 * applies the kind's rules once, `set_off` arms the timer, and a `run` that finds it due reads one
 * move and arms it again, until the rules end the walk.
 */
#include "movers/path/path_mover.h"

#include <algorithm>

#include "movers/path/thud.h"

namespace sorvane {
namespace {

constexpr double lead_in = 0.1;               // seconds, on top of the delay
constexpr double rest_frames = seconds(0.04); // after every move; the levels' rhythms count on it
constexpr int still_depth = -2;

} // namespace

void PathMover::tunables(Tunables& list) {
    list.add("path_string", route.path_string);
    list.add("move_speed", move_speed);
    list.add("delay", delay);
    list.add("ease", ease);
    list.add("touch_to_start", touch_to_start);
    list.add("set_path", set_path);
}

void PathMover::set_up(Actor& owner) {
    using Start = PathRules::Start;
    // Speed is in seconds a tile, so a factor below 1 quickens the mover: 0.2 becomes 0.15 at
    // 0.75. Speed and delay change in place, so a second call would compound them.
    if (owner.game().hard_mode) move_speed *= rules.hard_factor;
    if (rules.start != Start::promptly) delay += lead_in;
    if (rules.start == Start::regardless) touch_to_start = false;
    if (rules.start != Start::when_called && !touch_to_start) set_off();
    if (rules.in_front_when_still && !can_move()) owner.depth = still_depth;
}

bool PathMover::can_move() const {
    return !route.empty() && (move_speed > 0 || rules.start == PathRules::Start::regardless);
}

void PathMover::start_path() {
    if (touch_to_start) set_off();
}

void PathMover::set_off() {
    // With this cleared, a repeated touch through `start_path` cannot arm the timer again and put
    // the first move off.
    touch_to_start = false;
    if (can_move()) move_timer.arm(seconds(delay));
}

PathMover PathMover::lagging_by(double frames) const {
    PathMover follower = *this;
    if (move_timer.armed()) follower.move_timer.arm(move_timer.frames_left() + frames);
    return follower;
}

bool PathMover::run(Actor& owner) {
    if (!owner.due(move_timer)) return false;

    // A thud strikes the way the move before it went, so one that follows a rest makes no noise.
    const Move previous_move = current_move;
    current_move = route.next(rules.digits);
    if (current_move.travels()) {
        owner.move_by(current_move.direction() * (tile_size * current_move.count),
                      {move_frames(), ease ? Ease::in_out_quad : Ease::linear});
    } else if (current_move.way == Move::Way::thud && previous_move.travels() && owner.on_screen()) {
        thud(owner, previous_move.direction());
        if (rules.thud_rumbles) owner.rumble_from_side(SidedRumble::big_thud);
    }

    // A count of 0 still takes one tile's time: at 0.1 seconds a tile, P0 lasts 0.14 seconds with
    // the rest, and U4 lasts 0.44.
    if (!ends_here()) move_timer.arm(seconds(move_speed) * std::max(1, current_move.count) + rest_frames);
    return true;
}

bool PathMover::ends_here() const {
    using End = PathRules::End;
    // `next` has already advanced the cursor, so being at the start means that the last move was
    // just read.
    return rules.end == End::after_first_move || (rules.end == End::after_last_move && route.at_start());
}

} // namespace sorvane
