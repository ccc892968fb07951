/*
 * Gives a walking boss his footfall sounds, at full gain once he is left of the view's right edge
 * or fading with distance from its centre.
 */
#include "cutscenes/older/strider.h"

#include "art/bosses/older/revodezezad.h"
#include "baked/sounds.h"
#include "core/startup/logo.h"
#include "cutscenes/stagecraft.h"

namespace sorvane {

Strider::Strider() : Actor(spr_cutscene_revodezezad) {}

void Strider::sound_footfalls(double gain) {
    // Both sounds are set first, so that whichever footfall() returns plays at this gain.
    set_gain(snd_big_step_1, gain);
    set_gain(snd_big_step_2, gain);
    if (const Sound* thud = footsteps.footfall(*this)) play(*thud);
}

void CutsceneRevodezezad::step() {
    if (x < right_edge(*this)) sound_footfalls(1);
}

void IntroRevodezezad::step() {
    // Taking the larger x pushes the mask rightwards and never back.
    if (auto* logo_mask = first<IntroLogoMask>()) logo_mask->x = std::max(logo_mask->x, centre().x);
    sound_footfalls(heard_from(centre().x - view_centre(*this).x, 1000));
}

} // namespace sorvane
