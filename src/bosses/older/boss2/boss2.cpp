/*
 * Runs a boss who is shot out of the air, and the puddle she leaves. A hit in contacts() switches
 * her gravity off and arms hang_timer, and run_timers() lets her drop again when it runs out.
 * After the last hit she also spins, and her landing swaps her for Boss2Dead. The puddle then
 * raises the level key and serves as a bouncing pad.
 */
#include "bosses/older/boss2/boss2.h"

#include "art/bosses/older/boss2.h"
#include "baked/sounds.h"
#include "bosses/older/level_key.h"
#include "mechanics/cannons/cannon.h"
#include "mechanics/cannons/cannon_ball.h"
#include "mechanics/pads/body_bounce.h"

namespace sorvane {
namespace {

constexpr Speaker speaker{spr_portrait_boss2, spr_portrait_boss2_speak, VoiceSet::tovrik};

constexpr BossTraits dame_wobble{
    .number = 2,
    .health = 4,
    .hard_health = 4,
    .speaker = speaker,
    .talk = "There's no need to tremble, madam. I only want my child."
            "|I am not trembling. I am DAME WOBBLE, and this is how I stand."
            "|And the cannons?"
            "|They salute me when I dance. They are aimed very slightly to miss."
            "|Who aimed them? They look dead level to me.",
    .possum_talk = "SCREEEEE!|Now look what you have done. I shall be rippling all week.",
};

constexpr HoppingBoss::Gait ballet{
    .waiting = spr_boss2_left,
    .bouncing = {spr_boss2_left_bounce, spr_boss2_right_bounce},
    .turning = spr_boss2_turn,
    .turned = {spr_boss2_left, spr_boss2_right},
    .hurting = {spr_boss2_left_hurt, spr_boss2_right_hurt},
    .speed = units(12),
    .hard_factor = 1.5,
    .haste_per_hit = 1.3,
    .right_margin = 32,
};

constexpr double hang_frames = 24;
constexpr double last_hang_frames = 36;
constexpr double cannon_retreat_frames = 18;

constexpr double key_delay = 18.6;
constexpr double pad_reach = 48; // from its middle
constexpr double spring_frames = 42;

} // namespace

Boss2::Boss2() : HoppingBoss(dame_wobble, ballet) {}

void Boss2::run_timers() {
    HoppingBoss::run_timers();
    if (due(spin_timer)) replay(spr_boss2_dead_spin);
    if (due(hang_timer)) no_gravity = false;
}

void Boss2::step() {
    HoppingBoss::step();
    // Without this the spin would start over while she still hangs or falls.
    if (shows(spr_boss2_dead_spin)) hold_last_frame();
}

void Boss2::contacts() {
    Hazard* hazard = touching<Hazard>();
    // The hit is tried before anything else happens, so one that is refused neither bursts the
    // ball nor prolongs her hang.
    if (!hazard || !take_hastening_hit()) return;
    if (auto* ball = dynamic_cast<CannonBall*>(hazard)) ball->burst_ball();
    no_gravity = true;
    // Read after the hit has been taken, so the fatal one already counts: 36 frames in the air,
    // not 24.
    hang_timer.arm(dead ? last_hang_frames : hang_frames);
    if (!dead) return;

    spin_timer.arm(flash_frames);
    // Cannons of other types stay where they are.
    for (Cannon& cannon : all<Cannon>()) {
        if (cannon.type == Cannon::Type::left || cannon.type == Cannon::Type::right)
            cannon.slide_in(Cannon::withdrawal, cannon_retreat_frames);
    }
}

void Boss2::on_landing() {
    if (can_make_noise) thud_from_hop(*this);
    can_make_noise = true;
}

void Boss2::on_dead_landing() {
    create<Boss2Dead>(position(), depth);
    thud_from_hop(*this);
    remove();
}

Boss2Dead::Boss2Dead() : Actor(spr_boss2_dead_start) {}

void Boss2Dead::on_create() {
    key_timer.arm(key_delay);
}

void Boss2Dead::run_timers() {
    if (due(key_timer)) raise_level_key(*this);
    if (due(spring_timer)) switch_to(spr_boss2_dead);
}

void Boss2Dead::step() {
    if (on_last_frame()) switch_to(spr_boss2_dead);

    Tovrik* tovrik = touching<Tovrik>();
    // Touching the puddle is not enough: the hero's x must be less than 48 from its middle, so its
    // rim does not bounce him.
    if (!tovrik || magnitude(tovrik->x - centre().x) >= pad_reach) return;
    // A bounce that is refused leaves the sprite and the timer as they were.
    if (!bounce_off_body(*tovrik, spring_timer.armed(), snd_bounce)) return;
    replay(spr_boss2_dead_springing);
    spring_timer.arm(spring_frames);
}

} // namespace sorvane
