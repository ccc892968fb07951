/*
 * open_block() only arms a delay; run_timers() then leads the block through its turn, with a
 * spinning ornament in place of its picture. At the end the block is removed, unless it stands in
 * the keeping room or belongs to a boss hole. One that stays can be shut by close_block(), which
 * clears go so that it may open anew.
 */
#include "mechanics/switches/opening_block.h"

#include "art/mechanics/switches.h"
#include "baked/sounds.h"

namespace sorvane {
namespace {

// Counted from the start of the turn.
constexpr double shake_frame = 6;
constexpr double turned_frame = 12;
constexpr double gone_frame = 18;

constexpr double closing_frames = 12.6;

} // namespace

const PlainKind block_turn{"block_turn", spr_block_turn};

void OpeningBlock::open_block(double go_delay) {
    if (go) return;
    go = true;
    // Both delays are in seconds: 0.5 and 0.2 start the turn after 0.7.
    turn_timer.arm(seconds(extra_delay + go_delay));
}

void OpeningBlock::close_block() {
    // Refused when the block has not been told to open, and while an earlier closing is still
    // playing.
    if (!go || whole_timer.armed()) return;
    go = false;
    open = false;
    replay(spr_locked_block_turn);
    whole_timer.arm(closing_frames);
}

void OpeningBlock::run_timers() {
    if (due(shake_timer)) shake_camera(0.8);
    if (due(turned_timer)) {
        // The ornament has just finished its half turn. The open picture follows six frames later,
        // at frame 18.
        discard(turn_block);
        show(spr_button_block_hidden);
    }
    if (due(gone_timer)) finish_opening();
    if (due(turn_timer)) start_turning();
    if (due(whole_timer)) {
        open = false;
        show(spr_button_block);
    }
}

void OpeningBlock::start_turning() {
    show(spr_button_block_hidden);
    play(snd_poof);
    rumble_from_side(SidedRumble::block);

    auto& turning = create<Ornament>(centre(), layer::instances, block_turn);
    turning.tween(Property::angle, 180, {turned_frame, Ease::in_out_quad});
    turn_block = turning;

    shake_timer.arm(shake_frame);
    turned_timer.arm(turned_frame);
    gone_timer.arm(gone_frame);
}

void OpeningBlock::finish_opening() {
    open = true;
    show(spr_button_block_open);
    if (!in_room(keeping_room()) && !is_part_of_boss_hole()) remove();
}

// A boss is wider than a block, so its hole is the sensor and all that opens with it.
bool OpeningBlock::is_part_of_boss_hole() const {
    // The sensor may be another block, so all are searched. The kind must match too, or a locked
    // block would answer for a button block of the same number.
    for (const OpeningBlock& block : all<OpeningBlock>()) {
        if (block.boss_hole_sensor && block.link_number == link_number && block.kind_name() == kind_name())
            return true;
    }
    return false;
}

LockedBlock::LockedBlock() : OpeningBlock(spr_locked_block) {}

void LockedBlock::tunables(Tunables& list) {
    list.add("lock_number", link_number);
    list.add("extra_delay", extra_delay);
    list.add("boss_hole_sensor", boss_hole_sensor);
}

ButtonBlock::ButtonBlock() : OpeningBlock(spr_button_block) {}

void ButtonBlock::tunables(Tunables& list) {
    list.add("button_number", link_number);
    list.add("boss_hole_sensor", boss_hole_sensor);
}

} // namespace sorvane
