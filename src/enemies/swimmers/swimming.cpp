/*
 * Supplies the swimmers' shared movement: facing, drag, random darts and turning back at terrain.
 * These functions change the swimmer's velocity and picture but not its position, so they prepare
 * the coming move. Order matters, since each probe reads the velocity the one before it left.
 */
#include "enemies/swimmers/swimming.h"

#include "enemies/senses.h"

namespace sorvane {

void face_heading(Actor& swimmer, const SpritePair& poses) {
    if (is_zero(swimmer.hspeed) && is_zero(swimmer.vspeed)) return;
    // With no sideways speed the heading can't choose a side, so the picture keeps the one it has.
    const Side side = is_zero(swimmer.hspeed) ? left_if(swimmer.shows(poses.left)) : heading_side(swimmer);
    swimmer.show(poses[side]);
    // The left picture already points to 180 degrees, so that much is taken off: a swimmer going
    // straight left gets angle 0.
    swimmer.angle = direction_of(swimmer.velocity()) - (side == Side::left ? 180 : 0);
}

void glide(Actor& swimmer, const SpritePair& poses) {
    constexpr double drag = units(0.1);
    face_heading(swimmer, poses);
    // Drag works on each axis separately. A velocity of units(8) by units(2) loses its vertical
    // part after about 20 steps, with about units(6) left across, so the course flattens.
    swimmer.set_velocity({approach(swimmer.hspeed, 0.0, drag), approach(swimmer.vspeed, 0.0, drag)});
    swimmer.hold_last_frame();
}

void dart(Actor& swimmer, double speed, Random& chance) {
    constexpr double nearly_still = units(5);
    // Both parts must be below units(5). A level dart at units(20) loses units(0.1) per glide, so
    // it takes about 150 glides before the next can start.
    if (magnitude(swimmer.hspeed) >= nearly_still || magnitude(swimmer.vspeed) >= nearly_still) return;
    swimmer.image_index = 0;
    swimmer.set_velocity(heading(chance.integer(0, 360), speed));
}

// On each side one corner counts only while moving that way, and the other always.
void rebound_vertically(Actor& swimmer, int floor_offset, int ceiling_offset) {
    const Box box = swimmer.box();
    const auto rebound = [&](int edge, int outward) {
        // With a bottom of 200, an offset of 10 and a vspeed of 2.5, the row is 200 + 10 + 3 =
        // 213.
        const int row = edge + round_up(swimmer.vspeed);
        const bool closing = sign(swimmer.vspeed) == outward;
        if ((closing && swimmer.solid(box.left, row)) || swimmer.solid(box.right, row)) swimmer.vspeed *= -1;
    };
    rebound(box.bottom + floor_offset, 1);
    rebound(box.top + ceiling_offset, -1);
}

void rebound_sideways(Actor& swimmer) {
    const Box box = swimmer.box();
    for (const Side side : {Side::right, Side::left}) {
        const double column = edge_of(box, side) + swimmer.hspeed;
        const bool closing = toward(side, swimmer.hspeed) > 0;
        if ((closing && swimmer.solid(column, box.top)) || swimmer.solid(column, box.bottom))
            swimmer.hspeed *= -1;
    }
}

void keep_out_of_terrain(Actor& swimmer) {
    const auto buried = [&](Vec2 at) {
        const Box box = swimmer.box_at(at);
        return swimmer.solid(box.left, box.top) || swimmer.solid(box.right, box.top) ||
               swimmer.solid(box.left, box.bottom) || swimmer.solid(box.right, box.bottom);
    };
    const auto heads_in = [&] { return buried(swimmer.position() + swimmer.velocity()); };
    // A swimmer already inside the terrain is left alone, so this doesn't hold it there.
    if (!heads_in() || buried(swimmer.position())) return;
    // Each test reads the velocity as just changed. In a tight corner {3, 4} becomes {3, -4}, then
    // {-3, -4}, and finally zero if that is blocked too.
    if (buried(next_up_or_down(swimmer))) swimmer.vspeed *= -1;
    if (heads_in()) swimmer.hspeed *= -1;
    if (heads_in()) swimmer.set_velocity({});
}

} // namespace sorvane
