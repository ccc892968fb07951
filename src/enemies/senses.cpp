/*
 * Answers questions about an actor's surroundings: terrain beside it, a ledge or wall in front of
 * it, and how near the hero is. The probes test single points of the collision box, so they are
 * cheap but see nothing between those points. Apart from Lookout, which remembers its first look,
 * nothing here keeps state.
 */
#include "enemies/senses.h"

#include <limits>
#include <utility>

#include "core/hero/tovrik.h"

namespace sorvane {

bool side_probe(const Actor& actor, Side side, int bottom_inset) {
    const Box box = actor.box();
    // Adding hspeed looks at where the edge will be after the move, so callers can react before
    // entering the terrain.
    const double column = edge_of(box, side) + actor.hspeed;
    return actor.solid(column, box.top) || actor.solid(column, box.bottom - bottom_inset);
}

bool patrol_must_turn(const Actor& walker, Side facing) {
    const Box box = walker.box();
    const int edge = edge_of(box, facing);
    // The ledge probe sits 4 inside the leading edge and 2 below the feet. With a right edge of
    // 100 and a bottom of 50, it wants ground at (96, 52) and turns the walker if (100, 46) is
    // solid.
    return !walker.solid(edge - toward(facing, 4), box.bottom + 2) || walker.solid(edge, box.bottom - 4);
}

double gap_to_hero(const Actor& actor) {
    const Tovrik* hero = actor.hero();
    // Infinity makes a test such as gap < 90 fail when there is no hero, so callers need no null
    // check before comparing.
    return hero ? gap_between(actor.box(), hero->box()) : std::numeric_limits<double>::infinity();
}

bool Lookout::sees_hero_within(const Actor& owner, double reach) {
    // The exchange sets the flag and returns its old value, so the first call is false even with
    // the hero in reach.
    if (!std::exchange(watching, true)) return false;
    const Tovrik* hero = owner.hero_in_play();
    return hero && length_of(hero->position() - owner.centre()) < reach;
}

} // namespace sorvane
