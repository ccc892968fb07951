/*
 * Blocks and spikes hang until their `FallingTrap` senses the hero, then shake and fall.
 * `contacts` feeds the trap and deals with the hero, while `run_timers` answers the trap's steps
 * with a drop and a crash. A block stays where it lands or sinks into quicksand, and a spike
 * breaks.
 */
#include "mechanics/traps/falling_block.h"

#include "art/core/effects.h"
#include "art/mechanics/traps.h"
#include "baked/sounds.h"
#include "core/hero/tovrik.h"
#include "mechanics/dust.h"

namespace sorvane {
namespace {

constexpr double crush_frames = 6;
constexpr double sinking_frames_per_pixel = 6;
constexpr double dirt_period = 18;

} // namespace

void FallingBlock::on_create() {
    trap.hang(*this, falling_block_sensor,
              [&](double column_x, double row_y) { return column_ends_at(column_x, row_y); });
}

// It goes one row into quicksand, and notes that it has found some.
bool FallingBlock::column_ends_at(double column_x, double row_y) {
    const double grid_y = to_pixel(row_y / tile_size) * tile_size;
    bool past_sand = false;
    for (const Quicksand& sand : all<Quicksand>()) {
        // Sand under any part of it takes it, or it could come to rest buried in a pit it only half covers.
        if (sand.bbox_right() < bbox_left() || sand.bbox_left() > bbox_right()) continue;
        if (nearly_equal(sand.y, grid_y)) quicksand_y = sand.y;
        // The surface row only records the sand; the next row down ends the column. With sand at
        // row 5, row 5 is passed and row 6 stops it.
        past_sand = past_sand || (quicksand_y == sand.y && grid_y > sand.y);
    }
    // The right edge is tested for every column, so ground that reaches only under that edge still
    // stops the block.
    return past_sand || solid(column_x, row_y) || solid(bbox_right(), row_y);
}

void FallingBlock::run_timers() {
    if (due(sunk_timer)) remove();
    if (due(dirt_timer)) {
        dirt_timer.arm(dirt_period);
        raise_dust(*this, spr_puff_dirt, quicksand_y.value_or(y));
    }
    // The answer is not needed here; `contacts` asks whether the timer is still armed.
    due(crush_timer);
    if (trap.lands(*this)) land();
    if (trap.lets_go(*this))
        trap.drop(*this, trap.height * tile_size - sprite_height(),
                  trap.height * FallingTrap::frames_per_row);
}

void FallingBlock::land() {
    play(snd_big_thud);
    rumble_from_side(SidedRumble::big_thud);
    raise_dust(*this, spr_puff, bbox_bottom());
    crush_timer.arm(crush_frames);
    if (!quicksand_y) return;

    // The tween and the removal share this time, so the block goes just as it has sunk by its full
    // height. At 6 frames a pixel, 32 pixels would take 192 frames.
    const double frames = sprite_height() * sinking_frames_per_pixel;
    tween(Property::y, y + sprite_height(), {frames, Ease::in_out_quad});
    sunk_timer.arm(frames);
    dirt_timer.arm(dirt_period);
}

void FallingBlock::contacts() {
    trap.watch(*this);
    if (trap.state != FallingTrap::State::falling && !crush_timer.armed()) return;
    // His head must be lower than the block's top, which spares a hero who rides on it.
    if (auto* tovrik = touching<Tovrik>(); tovrik && tovrik->bbox_top() > y) tovrik->die();
}

LargeFallingBlock::LargeFallingBlock() : FallingBlock(spr_falling_blocks) {}

MediumFallingBlock::MediumFallingBlock() : FallingBlock(spr_medium_falling_block) {}

FallingSpike::FallingSpike() : Actor(spr_falling_spike) {}

void FallingSpike::on_create() {
    trap.hang(*this, falling_spike_sensor,
              [&](double column_x, double row_y) { return solid(column_x, row_y); });
}

void FallingSpike::run_timers() {
    if (trap.lands(*this)) shatter();
    if (trap.lets_go(*this))
        trap.drop(*this, trap.height * tile_size, (trap.height + 1) * FallingTrap::frames_per_row);
}

void FallingSpike::shatter() {
    play(snd_spike_break);
    rumble_from_side(SidedRumble::spike);
    raise_dust(*this, spr_puff_small, bbox_bottom());
    remove();
}

void FallingSpike::contacts() {
    if (!game().gameover) trap.watch(*this);
    auto* tovrik = touching<Tovrik>();
    if (!tovrik) return;
    // Only a falling spike kills, but a touch in any state removes it.
    if (trap.state == FallingTrap::State::falling) tovrik->die();
    remove();
}

} // namespace sorvane
