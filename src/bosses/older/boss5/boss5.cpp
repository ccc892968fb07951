/*
 * Runs a boss who winds up, dashes at a wall, rebounds and begins again. step() starts the wind-up
 * once he is on the ground and idle, dash_timer turns it into a dash, and on_rebound() ends that.
 * Spikes met on the way hurt him, and the last hit replaces him with Boss5DeadSpin.
 */
#include "bosses/older/boss5/boss5.h"

#include "art/bosses/older/boss5.h"
#include "art/core/effects.h"
#include "baked/sounds.h"
#include "bosses/older/boss5/splat.h"

namespace sorvane {
namespace {

constexpr Speaker speaker{spr_portrait_boss5, spr_portrait_boss5_speak, VoiceSet::boss};

constexpr BossTraits brain_freeze{
    .number = 5,
    .health = 3,
    .hard_health = 5,
    .speaker = speaker,
    .talk = "Have you seen a child come this way?"
            "|Up there. Can't stop. I'm BRAIN FREEZE, and I've got nine minutes till I'm soup."
            "|You could sit in the shade."
            "|No time! Got to run at that wall."
            "|What for?"
            "|So I can get a good run at the other one."
            "|Doesn't that hurt?"
            "|Doesn't what hurt? Who are you? MIND OUT!",
    .possum_talk = "SCREEEEE!|You scream? I scream! MIND OUT!",
};

constexpr SpritePair winding_up{spr_boss5_left_charge, spr_boss5_right_charge};
constexpr SpritePair running{spr_boss5_left, spr_boss5_right};

constexpr double wind_up_frames = 60;
constexpr double dash_speed = units(50);
constexpr double drip_period = 3;
constexpr double hurt_frames = 120;
constexpr Vec2 last_flight{units(40), -units(70)};

} // namespace

Boss5::Boss5() : ChargingBoss(brain_freeze, spr_boss5_idle, running) {}

void Boss5::on_create() {
    ChargingBoss::on_create();
    drip_timer.arm(drip_period);
}

void Boss5::run_timers() {
    ChargingBoss::run_timers();
    if (due(recovery_timer)) hurt = false;
    if (due(dash_timer)) dash();
    if (due(drip_timer)) drip();
}

void Boss5::step() {
    // A dash that a hit has cut short must not keep him from ever winding up again.
    if (keep_to_track(spr_boss5_stunned)) dashing = false;
    if (stunned && !on_ground) fall(standard_gravity, gravity_speed);
    // Once he is neither stunned nor hurt he belongs on his track, so any height left over from
    // the rebound is taken away.
    if (!stunned && !hurt && y < starting_y) y = starting_y;
    // The dash_timer test keeps a wind-up from being started afresh on every step, which would put
    // the dash off for ever.
    if (go && on_ground && !dashing && !dash_timer.armed() && !stunned) wind_up();
    Boss::step();
}

void Boss5::on_rebound(Side wall) {
    // A rebound from a wall behind him leaves the dash running.
    if (wall == facing) dashing = false;
}

void Boss5::wind_up() {
    show(winding_up[facing]);
    dash_timer.arm(wind_up_frames);
}

void Boss5::dash() {
    dashing = true;
    show(running[facing]);
    play(snd_woosh);
    hspeed = toward(facing, dash_speed);
}

void Boss5::drip() {
    drip_timer.arm(drip_period);
    // The timer keeps going between dashes, but ice cream flies only during one: one to four puffs
    // every 3 frames.
    if (!dashing) return;
    for (int left = looks_random().integer(1, 4); left > 0; --left) {
        const double behind = toward(opposite(facing), looks_random().integer(0, 24));
        puff(spr_puff_icecream, {centre().x + behind, y + looks_random().integer(14, 48)}, {}, depth - 1);
    }
}

void Boss5::contacts() {
    const Hazard* spikes = touching<Hazard>();
    if (!spikes || !take_hit()) return;
    recovery_timer.arm(hurt_frames);
    rumble_from_side(SidedRumble::big_thud);
    shake_camera(2.6);

    // Spikes that begin further left than he does stand for the left wall: at 100 against his 140,
    // he is thrown to the right.
    const Side wall = left_if(spikes->bbox_left() < bbox_left());
    // The wall may have sent him back already in this same crash, and a second rebound must not be
    // laid over the first.
    if (dead)
        fly_apart(wall);
    else if (!rebounding())
        rebound_from(wall, spr_boss5_hurt);
}

void Boss5::fly_apart(Side wall) {
    create<Boss5DeadSpin>(position(), depth)
        .set_velocity({toward(opposite(wall), last_flight.x), last_flight.y});
    remove();
}

} // namespace sorvane
