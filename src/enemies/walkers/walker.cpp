/*
 * Sets up and steers walking enemies, with the pace and the turning picture left to each kind.
 * patrol() decides the direction first and then the speed, and end_step() brings the spring along
 * after the move.
 */
#include "enemies/walkers/walker.h"

#include "art/enemies/burger.h"
#include "enemies/senses.h"
#include "mechanics/pads/bounce_pad.h"

namespace sorvane {
namespace {

constexpr SpritePair burger_walk{spr_burger_bully_left, spr_burger_bully_right};

} // namespace

void Walker::tunables(Tunables& list) {
    list.add("walk_speed", walk_speed);
    list.add("face_left", face_left);
    list.add("has_spring", has_spring);
}

void Walker::on_create() {
    // Scaled in place, so this may run just once: 8 at a pace of 1.5 becomes 12, and a second call
    // would make it 18.
    walk_speed *= pace();
    show_walk();
    if (has_spring) spring = create<Spring>(spring_place(), depth - 1);
}

void Walker::end_step() {
    if (Actor* pad = get(spring)) pad->place_at(spring_place());
}

void Walker::patrol() {
    if (patrol_must_turn(*this, facing())) {
        face_left = !face_left;
        show_turn();
    }
    hspeed = toward(facing(), units(walk_speed));
}

BurgerBully::BurgerBully() : Walker(burger_walk) {}

double BurgerBully::pace() const {
    if (!game().hard_mode) return 1;
    return in_room("Level36") ? 1.2 : 1.5;
}

} // namespace sorvane
