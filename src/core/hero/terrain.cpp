#include "core/hero/tovrik.h"

#include <cmath>

namespace sorvane {
namespace {

constexpr int band_height = 16;
constexpr int chest_height = 16; // above his feet: the upper of the two side probes
constexpr int riding_side_reach = 2;

double start_of_cell(double coordinate, double cell_size) {
    return coordinate - std::fmod(coordinate, cell_size);
}

} // namespace

// The probes are uneven on purpose: only the left corner asks which way he is going.
// Every jump in the game was measured with them.
void Tovrik::meet_terrain_vertically() {
    Box mine = box();
    const int feet = mine.bottom + round_up(vspeed);
    if (solid(x, feet + feel::ground_sensor_reach)) jump.ground_near = true;

    if ((vspeed > 0 && solid(mine.left, feet)) || solid(mine.right, feet) || solid(x, feet)) {
        if (riding) {
            descend_to_floor();
        } else {
            snap_to_band();
            jump.ground_check = true;
        }
        mine = box();
    }

    const int head = mine.top + round_up(vspeed);
    if ((vspeed < 0 && solid(mine.left, head)) || solid(mine.right, head)) {
        // Falling past an overhang, his chest clears it before his centre does. Snapped from his centre he
        // would be lifted back, and hang on the corner for as long as he steered into it.
        if (vspeed > 0 && !riding) y = mine.bottom - chest_height;

        // The snap is made for his own height; it would lift the tall riding box into the terrain.
        if (!riding)
            snap_to_band();
        else if (vspeed < 0)
            vspeed = 0;
    }
}

// Falling, his feet go to the end of the band below his centre's; otherwise his head goes to the top of its
// own.
void Tovrik::snap_to_band() {
    const double band = start_of_cell(y, band_height);
    y = vspeed > 0 ? band + 2 * band_height - 1 - mask->box.bottom : band - mask->box.top;
    vspeed = 0;
}

void Tovrik::descend_to_floor() {
    const Box mine = box();
    for (int drop = 0; drop <= round_up(magnitude(vspeed)); ++drop) {
        const int row = mine.bottom + drop + 1;
        if (!solid(mine.left, row) && !solid(mine.right, row) && !solid(x, row)) continue;
        y += drop;
        vspeed = 0;
        jump.ground_check = true;
        return;
    }
}

// Either side stops him whichever way he is going; only the one he is going toward draws him flush.
void Tovrik::meet_terrain_sideways() {
    const int reach = riding ? riding_side_reach : 0;
    const int feet = bbox_bottom();
    const int chest = feet - chest_height;

    const int left = bbox_left();
    if (solid(left - reach + hspeed, chest) || solid(left + hspeed, feet)) {
        if (hspeed < 0 && !riding) x = start_of_cell(x, tile_size) - mask->box.left;
        hspeed = 0;
    }

    const int right = bbox_right();
    if (solid(right + reach + round_up(hspeed), chest) || solid(right + hspeed, feet)) {
        if (hspeed > 0 && !riding) x = start_of_cell(x, tile_size) + tile_size - 1 - mask->box.right;
        hspeed = 0;
    }
}

} // namespace sorvane
