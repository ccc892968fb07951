/*
 * Gives the older scenes a balloon that leads the children's attention, a boss that hops and a
 * hero who bobs, along with the landing effect that other scenes share.
 */
#include "cutscenes/older/scenes/extras.h"

#include "art/bosses/older/boss4.h"
#include "art/core/effects.h"
#include "art/cutscenes/older/extras.h"
#include "art/cutscenes/older/snacks.h"
#include "baked/sounds.h"
#include "cutscenes/actors/cutscene_baby.h"
#include "cutscenes/stagecraft.h"

namespace sorvane {

// constinit guarantees that both are ready before any dynamic initialiser could read them.
constinit const PlainKind cutscene_burger_bully{"cutscene_burger_bully", spr_cutscene_burger_bully};
constinit const PlainKind possum_helmet{"possum_helmet", spr_possum_helmet};

CutsceneBalloon::CutsceneBalloon() : Actor(spr_cutscene_balloon) {}

void CutsceneBalloon::on_create() {
    for (CutsceneBaby& child : all<CutsceneBaby>()) child.watch(*this);
}

void CutsceneBalloon::step() {
    if (x <= right_edge(*this)) return;
    for (CutsceneBaby& child : all<CutsceneBaby>()) child.wander_off();
    remove();
}

CutsceneBoss4::CutsceneBoss4() : Actor(spr_boss4_right_bounce) {}

void CutsceneBoss4::run_timers() {
    if (due(hop_timer)) set_velocity(hop_velocity);
}

void CutsceneBoss4::step() {
    hold_last_frame();
    fall();
    if (!reaches_floor(*this)) return;
    set_velocity({});
    // While the timer runs, steps on the floor stop here, so a landing gives one thud and one
    // puff. Six frames later run_timers() launches the next hop.
    if (hop_timer.armed()) return;
    replay(spr_boss4_right_bounce);
    thump(*this, snd_thud, spr_puff, centre().x - 8);
    hop_timer.arm(6);
}

CutsceneFloatyDude::CutsceneFloatyDude() : Actor(spr_cutscene_floaty_dude) {}

void CutsceneFloatyDude::on_create() {
    bob = floaty_bob(looks_random());
}

void CutsceneFloatyDude::run_timers() {
    // The hover is empty until on_create() has drawn its random values.
    if (bob) bob->run(*this);
}

void thump(Actor& heavy, const Sound& sound, const Sprite& dust, double dust_x) {
    heavy.shake_camera(0.8);
    heavy.play(sound);
    heavy.puff_fountain(dust, {dust_x, 1.0 * heavy.bbox_bottom()});
}

} // namespace sorvane
