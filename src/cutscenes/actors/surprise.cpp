/*
 * Puts a mark over the hero's head with a cry; puzzle() is startle() with the mark's picture
 * changed.
 */
#include "cutscenes/actors/surprise.h"

#include "art/enemies/faces.h"
#include "baked/sounds.h"

namespace sorvane {

Exclamation& Surprise::startle(Actor& tovrik) {
    tovrik.play(snd_tovrik_voice_o_high);
    return show_at(tovrik, {tovrik.x - 14, tovrik.bbox_top() - 48.0});
}

void Surprise::puzzle(Actor& tovrik) {
    startle(tovrik).show(spr_exclamation_question);
}

} // namespace sorvane
