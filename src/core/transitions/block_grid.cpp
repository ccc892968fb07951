/*
 * Covers the view with black, or uncovers it, block by block. run_timers() advances a single age,
 * and for_each_block() derives each block's place and own age from it, both when on_create() works
 * out the total length and whenever something is drawn. Plain blocks play one picture according to
 * their side of the centre; spinning ones turn over black masks that appear or vanish behind them.
 */
#include "core/transitions/block_grid.h"

#include <algorithm>

#include "art/core/transitions.h"
#include "platform/graphics/canvas.h"
#include "platform/hash.h"

namespace sorvane {
namespace {

constexpr double cell_size = 48;
constexpr Vec2 half_cell{cell_size / 2, cell_size / 2};
// In frames: a block 480 pixels from the centre starts 48 frames after it in an outward ripple.
// Inward, the centre waits 60 frames and that block 12.
constexpr double delay_per_pixel = 0.1;
constexpr double inward_centre_delay = 60;

constexpr const Sprite* cover_pictures[] = {&spr_trans_1_out_top_left, &spr_trans_1_out_top_right,
                                            &spr_trans_1_out_btm_left, &spr_trans_1_out_btm_right};
constexpr const Sprite* reveal_pictures[] = {&spr_trans_1_in_top_left, &spr_trans_1_in_top_right,
                                             &spr_trans_1_in_btm_left, &spr_trans_1_in_btm_right};
constexpr const Sprite* spinner_pictures[] = {&spr_trans_2_out_1, &spr_trans_2_out_2, &spr_trans_2_out_3,
                                              &spr_trans_2_out_4, &spr_trans_2_out_5};

constexpr Vec2 spinning_cover_shift{-14, -6};
constexpr double spin_frames = 42;
constexpr int masking_frame = 7; // of a spinner: its cell changes behind it

// The tolerance keeps a product that falls just short of a whole number from showing the previous
// frame.
int frame_at(const Sprite& sprite, int age) {
    return round_down(age * sprite.speed + tolerance);
}

// The age at which the last frame is reached: 8 frames at speed 0.5 give 14. Drawing stops at that
// age, and black or nothing takes over.
int running_time(const Sprite& sprite) {
    return round_up((sprite.frames - 1) / sprite.speed - tolerance);
}

// An index into the pictures above.
int quadrant_of(Vec2 from_centre) {
    if (from_centre.x < 0 && from_centre.y < 0) return 0;
    if (from_centre.x > 0 && from_centre.y < 0) return 1;
    return from_centre.x < 0 && from_centre.y > 0 ? 2 : 3;
}

} // namespace

Vec2 BlockGrid::first_cell() const {
    return style.blocks == Blocks::spinning && covering() ? spinning_cover_shift : Vec2{};
}

template <class Visit>
void BlockGrid::for_each_block(Visit visit) const {
    // The spare row and column reach past the view however the grid is shifted.
    const int columns = round_up(view_size().x / cell_size) + 1;
    // With 48-pixel cells, a view 960 wide gets 21 columns, which still reach its right edge after
    // the shift of 14 to the left.
    const int rows = round_up(view_size().y / cell_size) + 1;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec2 cell = first_cell() + Vec2{column * cell_size, row * cell_size};
            const double lag = length_of(cell + half_cell - ripple_centre) * delay_per_pixel;
            const double delay = style.ripple == Ripple::outward ? 1 + lag : inward_centre_delay - lag;
            // A delay of at least 1 means that every block is still waiting at age 0, even far
            // blocks of an inward ripple, whose delay would otherwise drop below zero.
            visit(Block{cell, age - std::max(1, round_up(delay))});
        }
    }
}

void BlockGrid::on_create() {
    const Sprite& plain = covering() ? *cover_pictures[0] : *reveal_pictures[0];
    // One picture is measured for its whole set, so a slower one in the set could be cut short at
    // the end.
    const int block_time = running_time(style.blocks == Blocks::plain ? plain : *spinner_pictures[0]);
    // At age 0 a block's age is minus its delay, so this adds the two: a delay of 49 and a running
    // time of 14 end at 63.
    for_each_block([&](Block block) { length = std::max(length, block_time - block.age); });
    looks_seed = looks_random().state();
}

void BlockGrid::run_timers() {
    // The age stops at the length. A finished cover stays, drawn as one black rectangle, while a
    // finished reveal removes itself.
    if (age < length) ++age;
    if (age == length && !covering()) remove();
}

void BlockGrid::draw(Canvas& canvas) const {
    if (age == length) {
        canvas.rectangle(canvas.origin(), canvas.size(), colours::black);
    } else if (style.blocks == Blocks::plain) {
        for_each_block([&](Block block) { draw_plain(canvas, block); });
    } else {
        // The spinning cover alone stays where it was made when the camera moves.
        const Vec2 corner = covering() ? position() : canvas.origin();
        // Masks lie beneath the spinners when covering but on top when revealing, so that spinners
        // do not show over cells that are still black.
        if (covering()) draw_masks(canvas, corner);
        for (const bool front_rank : {false, true}) draw_spinners(canvas, corner, front_rank);
        if (!covering()) draw_masks(canvas, corner);
    }
}

void BlockGrid::draw_plain(Canvas& canvas, Block block) const {
    const int quadrant = quadrant_of(block.cell + half_cell - ripple_centre);
    const Sprite& picture = *(covering() ? cover_pictures : reveal_pictures)[quadrant];
    const Vec2 at = canvas.origin() + block.cell;

    const bool waiting = block.age < 0;
    if (!waiting && block.age < running_time(picture)) {
        canvas.sprite(picture, frame_at(picture, block.age), at);
    } else if (waiting != covering()) {
        canvas.sprite(spr_trans_black, 0, at);
    }
}

void BlockGrid::draw_masks(Canvas& canvas, Vec2 corner) const {
    for_each_block([&](Block block) {
        const bool changed = frame_at(*spinner_pictures[0], block.age) >= masking_frame;
        if (changed == covering()) canvas.sprite(spr_trans_black, 0, corner + block.cell);
    });
}

void BlockGrid::draw_spinners(Canvas& canvas, Vec2 corner, bool front_rank) const {
    for_each_block([&](Block block) {
        // Seeding from the cell gives a block the same picture in every frame. Both random draws
        // come before the return, so the two passes agree on its rank and it is drawn in just one.
        Random chance(Hash().add(looks_seed).add(block.cell.x).add(block.cell.y).value());
        const Sprite& picture = *spinner_pictures[chance.integer(0, std::ssize(spinner_pictures) - 1)];
        if (chance.one_in(3) != front_rank || block.age < 0 || block.age >= running_time(picture)) return;

        // One eased full turn: at age 21 of 42 the block stands at 180 degrees.
        const double turned = 360 * eased(Ease::in_out_cubic, std::min(block.age / spin_frames, 1.0));
        canvas.sprite(picture, frame_at(picture, block.age), corner + block.cell + half_cell,
                      {.angle = turned});
    });
}

} // namespace sorvane
