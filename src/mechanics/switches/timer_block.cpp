/*
 * A block leaves its resting state for a spell of ticks and then returns to it. `start_ticking`
 * flips it and arms the first tick; each tick shortens the wait and arms both the next tick and a
 * short flash. The flash that ends with no wait left calls `end_spell`. What blocks and what kills
 * are two helper actors that `set_solid` replaces.
 */
#include "mechanics/switches/timer_block.h"

#include <algorithm>

#include "art/core/effects.h"
#include "art/mechanics/timer_blocks.h"
#include "baked/sounds.h"
#include "core/hero/tovrik.h"

namespace sorvane {
namespace {

constexpr double first_wait = 0.7;
constexpr double hard_first_wait = 0.62;
constexpr int level_without_haste = 37;
constexpr double haste = 0.05; // seconds taken off the wait at every tick
constexpr double flash_frames = 3;

} // namespace

TimerBlockSolid::TimerBlockSolid() : Wall(spr_timer_block_solid) {
    visible = false;
}

TimerBlockKill::TimerBlockKill() : Hazard(spr_timer_block_kill) {}

TimerBlock::TimerBlock() : Actor(spr_timer_block_off) {}

void TimerBlock::tunables(Tunables& list) {
    list.add("reverse", reverse);
    list.add("button_number", button_number);
}

void TimerBlock::on_create() {
    set_solid(reverse);
}

void TimerBlock::start_ticking() {
    if (go) return;
    go = true;
    wait = game().hard_mode && level_number() != level_without_haste ? hard_first_wait : first_wait;
    // A reversed block that still waits for the possum to clear has `go` false and this timer
    // armed. A new spell drops that retry.
    flash_timer.cancel();
    tick_timer.arm(seconds(wait));
    set_solid(!reverse);
    puff_burst(spr_puff, centre(), 32);
}

void TimerBlock::run_timers() {
    if (due(flash_timer)) {
        show(reverse ? spr_timer_block_off : spr_timer_block_on);
        if (is_zero(wait)) end_spell();
    }
    if (due(tick_timer)) tick();
}

void TimerBlock::tick() {
    // From 0.7 the wait falls to 0.65, 0.6 and so on, reaching zero at the 14th tick, 5.25 seconds
    // after the start. From 0.62 the 13th tick would go below zero, hence the clamp.
    wait = std::max(0.0, wait - haste);
    if (!is_zero(wait)) tick_timer.arm(seconds(wait));
    show(reverse ? spr_timer_block_rflash : spr_timer_block_flash);
    flash_timer.arm(flash_frames);

    if (!make_sound) return;
    play(tock ? snd_tock : snd_tick);
    tock = !tock;
}

void TimerBlock::end_spell() {
    go = false;
    // The possum cannot be crushed, and would be walled in for good: wait until he is clear.
    if (reverse && game().possum_mode && touching<Tovrik>()) {
        // The wait is still zero, so the next flash to run out calls `end_spell` again, frame
        // after frame, until he has left.
        flash_timer.arm(1);
        return;
    }
    set_solid(reverse);
    puff_burst(spr_puff, centre(), 32);
}

void TimerBlock::set_solid(bool closed) {
    show(closed ? spr_timer_block_on : spr_timer_block_off);
    discard(tb_solid);
    discard(tb_kill);
    if (!closed) return;
    tb_solid = create<TimerBlockSolid>(position(), depth);
    if (!game().possum_mode) tb_kill = create<TimerBlockKill>(position(), depth);
}

} // namespace sorvane
