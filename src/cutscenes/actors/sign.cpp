/*
 * Starts the signpost spinning 6 frames after the hero first touches it; brushed keeps later
 * contacts from arming the timer again.
 */
#include "cutscenes/actors/sign.h"

#include "art/cutscenes/sign.h"
#include "cutscenes/actors/cutscene_tovrik.h"

namespace sorvane {

Sign::Sign() : Actor(spr_sign) {}

void Sign::run_timers() {
    if (due(spin_timer)) spin();
}

void Sign::contacts() {
    if (brushed || !touching<CutsceneTovrik>()) return;
    brushed = true;
    spin_timer.arm(6);
}

void Sign::spin() {
    show(spr_sign_spin);
}

} // namespace sorvane
