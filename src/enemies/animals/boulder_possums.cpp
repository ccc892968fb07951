/*
 * Each possum gets a random heading, speed and picture once, when it is created. After that it
 * only falls, and it removes itself when it drops below the bottom of the room.
 */
#include "enemies/animals/boulder_possums.h"

#include <iterator>

#include "art/enemies/possums.h"

namespace sorvane {
namespace {

constexpr const Sprite* looks[] = {&spr_boulder_possum1, &spr_boulder_possum2, &spr_boulder_possum3,
                                   &spr_boulder_possum4, &spr_boulder_possum5, &spr_boulder_possum6,
                                   &spr_boulder_possum7, &spr_boulder_possum8};

} // namespace

BoulderPossums::BoulderPossums() : Actor(spr_boulder_possum1) {}

void BoulderPossums::on_create() {
    Random& chance = looks_random();
    const int direction = chance.integer(0, 360);
    set_velocity(heading(direction, units(chance.integer(10, 60))));
    // The upper bound is the last index, 7 for the eight pictures, and follows the table when
    // pictures are added.
    show(*looks[chance.integer(0, static_cast<int>(std::size(looks)) - 1)]);
}

void BoulderPossums::step() {
    fall();
    if (y > world().room_height()) remove();
}

} // namespace sorvane
