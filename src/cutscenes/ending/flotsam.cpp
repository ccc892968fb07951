#include "cutscenes/ending/flotsam.h"

#include "art/cutscenes/flotsam.h"
#include "art/mechanics/boulders.h"
#include "cutscenes/stagecraft.h"
#include "platform/graphics/canvas.h"

namespace sorvane {

EndingBubble::EndingBubble() : Actor(spr_ending_bubble1) {}

void EndingBubble::on_create() {
    constexpr const Sprite* sizes[] = {&spr_ending_bubble1, &spr_ending_bubble2, &spr_ending_bubble3,
                                       &spr_ending_bubble4};
    show(*sizes[looks_random().integer(0, 3)]);
}

void EndingBubble::step() {
    if (y > top_edge(*this) - 32) vspeed = units(looks_random().integer(1, 4));
}

EndingClouds::EndingClouds() : Actor(spr_ending_clouds_new) {
    alpha = 0.5;
}

// One that lies above the view rises too, so a room places it well below where it is to be seen.
void EndingClouds::step() {
    if (y < bottom_edge(*this)) vspeed = units(-3);
}

void Tumbler::step() {
    angle += turning(turning_speed);
}

EndingHugeCrate::EndingHugeCrate() : Tumbler(spr_ending_huge_crate) {}

EndingBoulder::EndingBoulder() : Tumbler(spr_boulder) {}

// The light on it stays put while it turns.
void EndingBoulder::draw(Canvas& canvas) const {
    Actor::draw(canvas);
    canvas.sprite(spr_boulder_highlight, 0, position());
    canvas.sprite(spr_boulder_dents, 0, position(), look());
}

} // namespace sorvane
