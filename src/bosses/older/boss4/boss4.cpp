/*
 * Runs a hopping boss made of glass, who turns after the hero and is hurt by hazards underfoot.
 * HoppingBoss does the hopping; this class adds the regular look for the hero, the leap on being
 * hurt and the end. A beaten boss who lands stands white for a moment, then shatters and leaves
 * the level key.
 */
#include "bosses/older/boss4/boss4.h"

#include "art/bosses/older/boss4.h"
#include "bosses/older/bearings.h"
#include "bosses/older/level_key.h"
#include "bosses/older/spill.h"
#include "bosses/remains/table.h"

namespace sorvane {
namespace {

constexpr Speaker speaker{spr_portrait_boss4, spr_portrait_boss4_speak, VoiceSet::tovrik};

constexpr BossTraits old_reserve{
    .number = 4,
    .health = 4,
    .hard_health = 5,
    .speaker = speaker,
    .talk = "Hello. I believe you have one of mine back there."
            "|Laid down, sir. Somewhere cool and dark, to mature."
            "|For how long?"
            "|Forty years should do it. It made me what I am: OLD RESERVE."
            "|Bedtime is at seven."
            "|How very young. I am getting notes of twig, with a damp finish."
            "|That's me. It has been a long walk."
            "|I detect impertinence, too. I warn you, I am shaken easily."
            "|You do know you're made of glass?"
            "|Hand blown. And I intend to jump up and down on you."
            "|On this floor. Well, all right.",
    .possum_talk = "SCREEEEE!|Not that note! Any note but that one!",
};

constexpr SpritePair bouncing{spr_boss4_left_bounce, spr_boss4_right_bounce};
constexpr HoppingBoss::Gait lurch{
    .waiting = spr_boss4_idle,
    .bouncing = bouncing,
    .turning = spr_boss4_turn,
    .turned = bouncing,
    .hurting = {spr_boss4_left_hurt, spr_boss4_right_hurt},
    .speed = units(10),
    .hard_factor = 1.1,
    .haste_per_hit = 1.15,
};

constexpr double look_period = 108;
constexpr double flinch_speed = units(60);
constexpr double shatter_delay = 6;
constexpr int pieces = 20; // of each sort

} // namespace

Boss4::Boss4() : HoppingBoss(old_reserve, lurch) {}

void Boss4::on_create() {
    HoppingBoss::on_create();
    look_timer.arm(look_period);
}

void Boss4::run_timers() {
    HoppingBoss::run_timers();
    if (due(look_timer)) look_for_hero();
    if (due(shatter_timer)) {
        // Key and glass both take their bearings from him, so they come before remove().
        leave_level_key(*this);
        shatter_glass(*this);
        shake_camera(1.6);
        remove();
    }
}

void Boss4::look_for_hero() {
    // Armed before the early return; otherwise one look while he is hurt, or with the hero in
    // front, would be his last.
    look_timer.arm(look_period);
    if (hurt || !hero_is_behind(*this, facing)) return;
    hspeed = 0;
    turn_round(turn_on_hero_frames);
}

void Boss4::contacts() {
    // The hit is tried only on contact, and a refused one does not throw him upward.
    if (touching<Hazard>() && take_hastening_hit()) vspeed = -flinch_speed;
}

void Boss4::on_dead_landing() {
    stop_hopping();
    flash_white = true;
    // Further landings must not arm the timer again, which would put off the shattering.
    if (!shatter_timer.armed()) shatter_timer.arm(shatter_delay);
}

// Throws 20 drops and 20 shards, 40 pieces in all. It does not remove the vessel; that is left to
// the caller.
void shatter_glass(Actor& vessel) {
    spill(vessel, gibs::boss4_drop, pieces);
    spill(vessel, gibs::boss4_shard, pieces);
    vessel.play(snd_glass_smash);
}

} // namespace sorvane
