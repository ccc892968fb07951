#pragma once

#include "core/actor.h"

namespace sorvane {

constexpr int edge_of(const Box& box, Side side) {
    return side == Side::left ? box.left : box.right;
}

// A standing thing counts as heading left.
inline Side heading_side(const Actor& actor) {
    return left_if(actor.hspeed <= 0);
}

inline Vec2 next_across(const Actor& actor) {
    return {actor.x + actor.hspeed, actor.y};
}

inline Vec2 next_up_or_down(const Actor& actor) {
    return {actor.x, actor.y + actor.vspeed};
}

// Whether the coming move takes that side's top or bottom corner into the terrain.
bool side_probe(const Actor& actor, Side side, int bottom_inset = 0);

// Whether a walker has come to a ledge or a wall of the terrain. Objects never turn one.
bool patrol_must_turn(const Actor& walker, Side facing);

// The gap between the actor's box and the hero's; endless in a room without him.
double gap_to_hero(const Actor& actor);

// Watches for the hero coming near the owner's centre. Its first look only finds him.
class Lookout {
public:
    bool sees_hero_within(const Actor& owner, double reach);

private:
    bool watching = false;
};

} // namespace sorvane
