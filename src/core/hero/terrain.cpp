#include "core/hero/tovrik.h"

#include <cmath>

namespace sorvane {
namespace {

constexpr Vec2 down{0, 1};
constexpr int band_height = 16;
constexpr int chest_height = 16; // above his feet: where the upper side probes start
constexpr int riding_side_reach = 2;

double start_of_cell(double coordinate, double cell_size) {
    return coordinate - std::fmod(coordinate, cell_size);
}

// A probe a tile apart, and one at the far end, meets every tile from `first` to `last`.
template <class Probe>
bool any_tile_between(int first, int last, Probe solid_at) {
    for (int at = first; at < last; at += tile_size) {
        if (solid_at(at)) return true;
    }
    return solid_at(last);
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

    // Hanging still, the grip draws him down to a height that is clear of the rock; snapped up to his head's
    // band, he would stay in the rock for as long as he hangs.
    const bool held_by_grip = grip.climbing && vspeed >= 0;
    const int head = mine.top + round_up(vspeed);
    if (!held_by_grip && ((vspeed < 0 && solid(mine.left, head)) || solid(mine.right, head))) {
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

bool Tovrik::fits_at(Vec2 at) const {
    return !world().tiles().solid_in(box_at(at));
}

// Either side stops him whichever way he is going; only the one he is going toward draws him flush.
void Tovrik::meet_terrain_sideways() {
    const int reach = riding ? riding_side_reach : 0;
    const int feet = bbox_bottom();

    const int left = bbox_left();
    if (wall_beside(left - reach + hspeed) || solid(left + hspeed, feet)) {
        if (hspeed < 0 && !riding) x = start_of_cell(x, tile_size) - mask->box.left;
        hspeed = 0;
    }

    const int right = bbox_right();
    if (wall_beside(right + reach + round_up(hspeed)) || solid(right + hspeed, feet)) {
        if (hspeed > 0 && !riding) x = start_of_cell(x, tile_size) + tile_size - 1 - mask->box.right;
        hspeed = 0;
    }
}

// On foot, his chest tells; riding, the whole tall box up to his head does, or it would go into a sloping
// rock above a clear path.
bool Tovrik::wall_beside(double column) const {
    const int chest = bbox_bottom() - chest_height;
    return any_tile_between(riding ? bbox_top() : chest, chest, [&](int row) { return solid(column, row); });
}

// The vertical pass looked straight up, before a bounce and the sideways pass set his speeds. His head is
// met again where he is going: he comes up under the rock, never into it.
void Tovrik::meet_terrain_overhead() {
    if (!riding || vspeed >= 0) return;
    const auto rock_at_head = [&](Vec2 at) {
        const Box body = box_at(at + Vec2{hspeed, 0});
        return solid(body.left, body.top) || solid(at.x + hspeed, body.top) || solid(body.right, body.top);
    };
    if (!rock_at_head(position() + down * vspeed)) return;
    close_in(down, vspeed, rock_at_head);
    vspeed = 0;
}

} // namespace sorvane
