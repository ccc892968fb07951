/*
 * Moves a loaf and its slices as a train of separate hoppers that share one routine but start at
 * different times. A crouch leads to a hop, and the landing arms the next crouch, so the delays
 * between pieces carry on from hop to hop. The leader alone decides when a run ends: it marks the
 * whole train to stop, and on its own landing arms the turn for all of them.
 */
#include "enemies/hoppers/loaf.h"

#include <utility>

#include "art/enemies/loaf.h"
#include "baked/sounds.h"
#include "enemies/senses.h"

namespace sorvane {
namespace {

constexpr SpritePair standing{spr_bread_left, spr_bread_right};
constexpr SpritePair crouching{spr_bread_crouch_left, spr_bread_crouch_right};

constexpr double slice_width = 6;
constexpr double first_crouch = 42;
constexpr double slice_lag = 36;
constexpr double crouch_frames = 6;
// Longer than the last slice's lag of 3 times 36, or 108 frames, so that slice has landed from its
// previous hop before the leader starts another.
constexpr double rest_between_hops = 156;
constexpr double rest_between_runs = 180;
// Also longer than those 108 frames, so the last slice is down before the train turns.
constexpr double wait_for_last_slice = 120;

} // namespace

LazyLoafOutline::LazyLoafOutline() : Actor(spr_bread_outline) {}

LoafPiece::LoafPiece(int place_in_train) : Hopper(standing.left), place(place_in_train) {
    facing = Side::left;
}

void LoafPiece::on_create() {
    Hopper::on_create();
    outline = create<LazyLoafOutline>(position(), layer::back_instances);
    stand_timer.arm(first_crouch);
}

void LoafPiece::run_timers() {
    if (due(crouch_timer)) {
        show(crouching[facing]);
        hop_timer.arm(crouch_frames);
    }
    if (due(stand_timer)) show(standing[facing]);
    if (due(turn_timer)) turn_about();
    if (due(hop_timer)) hop();
}

void LoafPiece::step() {
    rest_on_row();
    fall_to_row(standard_fall_limit / 2);
    if (lands()) land();
    if (standing.has(sprite_index)) hold_last_frame();
}

void LoafPiece::end_step() {
    keep_above_row();
    if (Actor* ink = get(outline)) {
        ink->place_at(position());
        ink->show(crouching.has(sprite_index) ? spr_bread_crouch_outline : spr_bread_outline);
    }
}

void LoafPiece::hop() {
    hopping = true;
    // Counted at takeoff, up to the left and down to the right, so 0 means the way back is
    // complete.
    hops += facing == Side::left ? 1 : -1;
    set_velocity({toward(facing, stride), -units(60)});
    replay(standing[facing]);
}

void LoafPiece::land() {
    hopping = false;
    show(crouching[facing]);
    stand_timer.arm(crouch_frames);
    play_on_screen(snd_thud);
    // The rest is chosen from stop before the next line clears it.
    crouch_in(stop ? rest_between_runs : rest_between_hops);
    if (std::exchange(stop, false)) on_run_over();
}

// The pieces slide past each other, so that the same one leads the way back.
void LoafPiece::turn_about() {
    facing = opposite(facing);
    show(standing[facing]);
    // Slices start 6 apart to the right of the leader. On the first turn slice 3 moves 36 less
    // than the leader, which takes it from 18 on the right to 18 on the left, behind it again.
    tween(Property::x, x + toward(facing, tile_size - 2 * slice_width * place), {24, Ease::out_quad});
}

void LazyLoaf::on_create() {
    LoafPiece::on_create();
    crouch_in(first_crouch);
    train[0] = *this;
    for (int behind = 1; behind <= slice_count; ++behind) {
        auto& slice = create<LazyLoafSlice>({x + slice_width * behind, y}, depth + behind, behind);
        // The leader crouches at 42 and the slices at 78, 114 and 150.
        slice.crouch_in(first_crouch + slice_lag * behind);
        train[static_cast<std::size_t>(behind)] = slice;
    }
}

void LazyLoaf::step() {
    LoafPiece::step();
    // Tested in flight, so the hop under way is the last one. On the step of a landing hopping is
    // already false, and the flag just cleared is not set again.
    if (!hopping || !run_must_end()) return;
    for (const Ref<LoafPiece> member : train) {
        if (LoafPiece* piece = get(member)) piece->stop = true;
    }
}

bool LazyLoaf::run_must_end() const {
    const double ahead = edge_of(box(), facing) + toward(facing, 18);
    // With max_hops at 2, the second hop left brings the count to 2 and ends the run; the second
    // hop right brings it to 0. A ledge or wall 18 ahead ends it sooner.
    return (facing == Side::left ? hops >= max_hops : hops <= 0) || row_ends(ahead, ahead, 10, 10);
}

void LazyLoaf::on_run_over() {
    for (const Ref<LoafPiece> member : train) {
        if (LoafPiece* piece = get(member)) piece->turn_in(wait_for_last_slice);
    }
}

} // namespace sorvane
