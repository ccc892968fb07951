/*
 * Breaking a tile swaps its picture for a puff and three loose bricks; the mask is a separate
 * actor, which break_wall() does not touch.
 */
#include "mechanics/props/brick_wall.h"

#include "art/core/effects.h"
#include "art/mechanics/props.h"

namespace sorvane {

BrickWall::BrickWall() : Actor(spr_brick_wall) {}

void BrickWall::break_wall() {
    puff_burst(spr_puff, centre(), 32);
    create<BrickWallBrick>(position(), depth, spr_brick_wall_brick);
    create<BrickWallBrick>({x, y + 16}, depth, spr_brick_wall_brick_b);
    create<BrickWallBrick>({x + 16, y + 16}, depth, spr_brick_wall_brick_b);
    remove();
}

BrickWallMask::BrickWallMask() : Wall(spr_brick_wall) {
    visible = false;
}

void BrickWallBrick::on_create() {
    // Every brick leaves to the right at one speed; only its rise or fall and its spin vary.
    set_velocity({units(38), units(looks_random().integer(-40, 40))});
    turning_speed = looks_random().integer(-100, 100);
    gravity = units(1);
}

} // namespace sorvane
