/*
 * Supplies the sound, shake and dust of heavy landings, for bodies that drop and for bosses that
 * end a hop, and the slow sinking of a beaten body.
 */
#include "bosses/landing.h"

#include "art/core/effects.h"
#include "baked/sounds.h"
#include "mechanics/dust.h"

namespace sorvane {

void raise_landing_dust(Actor& body, const Sprite& picture) {
    constexpr double half_puff = 8;
    constexpr double reach = 32;
    const Box span = body.box();
    const double row = span.bottom - half_puff;
    body.puff(picture, {static_cast<double>(span.left), row}, {0, -reach});
    body.puff(picture, {body.centre().x - half_puff, row}, {-reach, -reach});
    body.puff(picture, {span.right - half_puff, row}, {reach, -reach});
}

void thud(Actor& body, double shake) {
    body.play(snd_big_thud);
    body.shake_camera(shake);
    raise_landing_dust(body, spr_puff);
}

void thud_from_hop(Actor& boss) {
    boss.play(snd_big_thud);
    boss.rumble_from_side(SidedRumble::big_thud);
    boss.shake_camera(0.8);
    raise_dust(boss, spr_puff, boss.bbox_bottom());
}

void slump(Actor& body) {
    // The slide lasts 18 frames, so it is over by the time a timer of settling_frames, 18.6, comes
    // due.
    body.move_by(slump_distance, {18, Ease::in_out_quad});
}

} // namespace sorvane
