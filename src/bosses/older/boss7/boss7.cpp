/*
 * Fires a mustard ball on a fixed beat and takes his jolts from bees. GunnerBoss is the base for
 * walking and aiming; the code here starts an aim when aim_timer runs out and fills in let_fly for
 * the shot itself. That shot closes a loop: a MustardBall that strikes a hive frees bees, and a
 * bee that touches him brings take_jolt. The end waits for on_hurt_landing, which swaps him for
 * the wreck once he is dead.
 */
#include "bosses/older/boss7/boss7.h"

#include "art/bosses/older/boss7.h"
#include "baked/sounds.h"
#include "bosses/older/boss7/hive.h"
#include "bosses/older/boss7/spent_bottle.h"
#include "bosses/older/level_key.h"
#include "enemies/shots/mustard_ball.h"

namespace sorvane {
namespace {

constexpr Speaker speaker{spr_portrait_boss7, spr_portrait_boss7_speak, VoiceSet::boss};

constexpr BossTraits foreman{
    .number = Boss7::number,
    .health = 3,
    .hard_health = 5,
    .speaker = speaker,
    .talk = "What a lovely meadow.|"
            "Make the most of it. By Friday it is a car park. Where is your hard hat?|"
            "I was born in one. Have you seen a small child?|"
            "Confiscated. It was found in the wet cement, doing angels.|"
            "I will take it off your hands.|"
            "Not without a form. And the forms come when the yellow lines are done.|"
            "You are painting them in mustard?|"
            "It was the lowest bid. Now stand clear, or be marked out.|"
            "Do the bees know about all this?|"
            "The bees have been sent a letter.|"
            "I might just lower them into the conversation.",
    .waits_out_landing = true,
};

constexpr GunnerBoss::Looks bottle{
    .waiting = spr_boss7_rest,
    .walking{spr_boss7_left, spr_boss7_right},
    .turning_to{spr_boss7_right_turn_left, spr_boss7_left_turn_right},
    .aiming{spr_boss7_idle_left, spr_boss7_idle_right},
    .firing{spr_boss7_left_shoot, spr_boss7_right_shoot},
    .jolted{spr_boss7_hurt_left, spr_boss7_hurt_right},
};

constexpr double shot_period = 300;
constexpr double squirt_reload = 36;
constexpr double ball_width = 16;

} // namespace

Boss7::Boss7() : GunnerBoss(foreman, bottle, squirt_reload) {}

void Boss7::on_create() {
    GunnerBoss::on_create();
    aim_timer.arm(shot_period);
}

void Boss7::run_timers() {
    GunnerBoss::run_timers();
    if (!due(aim_timer)) return;
    // Armed again before aiming, so the beat stays at 300 frames however long the aim and shot
    // take.
    aim_timer.arm(shot_period);
    aim();
}

double Boss7::walk_speed() const {
    return units(game().hard_mode ? 14.4 : 12);
}

void Boss7::let_fly() {
    play(snd_squirt);
    // The ball is placed by its left edge. At x = 200 with a sprite 100 wide it starts at 200
    // facing left, or at 284 facing right, where its far edge meets his at 300.
    const double nozzle = facing == Side::left ? x : x + sprite_width() - ball_width;
    create<MustardBall>({nozzle, centre().y - 1}, depth + 1, facing);
}

// One swarm is one hit at most.
void Boss7::contacts() {
    if (!touching<Boss7Bee>()) return;
    take_jolt();
    // Bees still gathering at a hive go too, not just the one that touched him.
    for (Boss7Bee& bee : all<Boss7Bee>()) bee.remove();
}

void Boss7::on_hurt_landing() {
    if (!dead) return;
    raise_level_key(*this);
    create<Boss7Dead>({centre().x, y + sprite_height() - 6}, layer::instances, facing);
    remove();
}

} // namespace sorvane
