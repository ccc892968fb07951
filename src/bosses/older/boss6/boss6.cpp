/*
 * Runs a boss who revs on the spot, charges along his track and is thrown back by hazards. `gear`
 * carries the cycle: step() revs up from neutral, charge_timer turns revving into charging, and a
 * blow he survives brings him back to neutral. He waits out his daze before revving again. The
 * cranes fetch a barrel when the fight starts and lift away at his defeat.
 */
#include "bosses/older/boss6/boss6.h"

#include <algorithm>

#include "art/bosses/older/boss6.h"
#include "art/core/effects.h"
#include "baked/sounds.h"
#include "bosses/older/boss6/crane.h"
#include "bosses/remains/table.h"
#include "core/effects/puff.h"

namespace sorvane {
namespace {

constexpr Speaker speaker{spr_portrait_boss6, spr_portrait_boss6_speak, VoiceSet::boss};

constexpr BossTraits racing_taco{
    .number = Boss6::number,
    .health = 3,
    .hard_health = 5,
    .speaker = speaker,
    .talk = "Slow down, please. There are children about.|"
            "Slow? I am Turbo Taco! The fastest food on the whole waterfront!|"
            "You have one of mine shut in your garage.|"
            "That is my pit crew. It has eaten two spanners and a map.|"
            "How do you stop at the end of the track?|"
            "What do you think the wall is FOR?",
    .waits_out_landing = true,
};

constexpr SpritePair driving{spr_boss6_left, spr_boss6_right};
constexpr SpritePair revving{spr_boss6_left_charge, spr_boss6_right_charge};

constexpr double rev_frames = 60;
constexpr int most_revs = 100;
constexpr double spin_per_rev = 0.06;
constexpr double charge_speed = units(26);
constexpr double exhaust_period = 12;
constexpr double exhaust_distance = 28; // behind his middle

constexpr double hop_speed = units(40);
constexpr double dazed_frames = 60;

} // namespace

Boss6::Boss6() : ChargingBoss(racing_taco, spr_boss6_idle, driving) {}

void Boss6::on_create() {
    ChargingBoss::on_create();
    exhaust_timer.arm(exhaust_period);
}

void Boss6::on_fight_start() {
    for (Boss6Crane& crane : all<Boss6Crane>()) crane.fetch_barrel();
    // step() neither revs him up nor spares him the pull of gravity until this is set.
    on_ground = true;
}

void Boss6::run_timers() {
    ChargingBoss::run_timers();
    // The timer is spent even if he is hurt or off the ground, so a charge interrupted by a blow
    // is dropped, not delayed.
    if (due(charge_timer) && on_ground && !hurt) charge();
    if (due(recovery_timer)) come_round();
    if (due(exhaust_timer)) blow_exhaust();
}

void Boss6::step() {
    keep_to_track(spr_boss6_idle);
    if (!on_ground) fall(standard_gravity, gravity_speed);
    // Dazed, he may be above his track but not below it; otherwise he is pinned to it. With the
    // track at 600, a dazed y of 580 stands and 612 becomes 600.
    y = stunned || hurt ? std::min(y, starting_y) : starting_y;
    // Revving leaves neutral at once, so this does not start it over on the next step.
    if (go && on_ground && !hurt && !stunned && gear == Gear::neutral) rev_up();
    Boss::step();
    spin_wheels();
}

void Boss6::rev_up() {
    gear = Gear::revving;
    hspeed = 0;
    revs = 0;
    play(snd_burnout);
    show(revving[facing]);
    charge_timer.arm(rev_frames);
}

void Boss6::charge() {
    gear = Gear::charging;
    show(driving[facing]);
    hspeed = toward(facing, charge_speed);
}

void Boss6::spin_wheels() {
    // rev_up() sets this to 0 and the same step makes it 1, so the wheels start at 0.06 and gain
    // 0.06 a step. The cap of 100 would give 6.
    revs = std::min(revs + 1, most_revs);
    image_speed = revving.has(sprite_index) ? revs * spin_per_rev : 1;
}

void Boss6::blow_exhaust() {
    exhaust_timer.arm(exhaust_period);
    if (!revving.has(sprite_index)) return;
    // Taken from the sprite on show, not from `facing`: when he revs to the right, the smoke comes
    // out on the left.
    const Side back = left_if(shows(revving.right));
    const Vec2 at{centre().x + toward(back, exhaust_distance) - Puff::half_size.x, y + sprite_height() - 6};
    puff(spr_puff, at, {toward(back, 16), -16}, depth + 1);
}

void Boss6::contacts() {
    if (touching<Hazard>()) take_blow();
}

void Boss6::on_blow_survived() {
    // Neutral alone does not set him revving: step() also waits for `hurt` and `stunned`, which
    // come_round() clears after 60 frames.
    gear = Gear::neutral;
    set_velocity({0, -hop_speed});
    show(spr_boss6_hurt);
    play(snd_big_thud);
    start_rebounding();
    recovery_timer.arm(dazed_frames);
}

void Boss6::come_round() {
    gear = Gear::neutral;
    hurt = false;
    stunned = false;
}

void Boss6::on_defeat() {
    leave_remains(remains::boss6);
    for (Boss6Crane& crane : all<Boss6Crane>()) crane.lift_away();
}

} // namespace sorvane
