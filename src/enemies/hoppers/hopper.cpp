/*
 * Gives hopping enemies their landing, falling and turning, measured against the row where they
 * were created. A subclass first sets ground_check, by height or by its own probe, and then calls
 * lands, which uses it up.
 */
#include "enemies/hoppers/hopper.h"

#include <algorithm>
#include <utility>

#include "enemies/senses.h"

namespace sorvane {

// An override must call this, or the row stays at height 0.
void Hopper::on_create() {
    start_y = y;
    start_bbox_bottom = bbox_bottom();
}

void Hopper::rest_on_row() {
    if (y >= start_y) ground_check = true;
    keep_above_row();
}

void Hopper::keep_above_row() {
    y = std::min(y, start_y);
}

void Hopper::fall_to_row(double limit) {
    if (on_ground || y >= start_y) return;
    if (game().stage_type == StageType::sea) {
        fall(acceleration(0.9), limit / 2);
    } else {
        fall(standard_gravity, limit);
    }
}

bool Hopper::lands(bool ready) {
    // The check lasts one step. Without a fresh one the hopper counts as airborne.
    if (!std::exchange(ground_check, false)) {
        on_ground = false;
        return false;
    }
    if (on_ground || !ready) return false;
    on_ground = true;
    set_velocity({});
    return true;
}

bool Hopper::row_ends(double ledge_x, double wall_x, int below, int above) const {
    return !solid(ledge_x, start_bbox_bottom + below) || solid(wall_x, start_bbox_bottom - above);
}

void Hopper::turn_at_row_end(int below, int above) {
    // Rounds towards the way it faces: at 2.3 tiles it tests column 2 going left and column 3
    // going right.
    const int column = facing == Side::left ? round_down(x / tile_size) : round_up(x / tile_size);
    if (!row_ends(column * tile_size, edge_of(box(), facing) + toward(facing, 2), below, above)) return;
    facing = opposite(facing);
    hspeed = 0;
    on_ground = false;
}

} // namespace sorvane
