/*
 * Runs a submarine boss that patrols, fires torpedoes and is hurt by explosions. GunnerBoss
 * supplies the walking, aiming and turning, and this class adds timers for shots, hearts, smoke
 * and looking round. Remaining health drives the pace: the fewer hits he has left, the faster he
 * moves and the more often he tries a shot. Below four he also smokes and starts to turn toward
 * the hero.
 */
#include "bosses/boss15/boss15.h"

#include "art/bosses/boss15.h"
#include "art/core/effects.h"
#include "baked/sounds.h"
#include "bosses/boss15/torpedo.h"
#include "bosses/boss_boundary.h"
#include "bosses/hearts.h"
#include "bosses/remains/table.h"
#include "bosses/smoke.h"
#include "core/effects/explosion.h"
#include "core/effects/puff.h"
#include "core/hero/tovrik.h"
#include "mechanics/props/small_props.h"

namespace sorvane {
namespace {

constexpr BossTraits lord_videra{
    .number = 15,
    .health = 6,
    .hard_health = 8,
    .speaker = speakers::boss15,
    .talk = "You! You're the ferry."
            "|I am LORD VIDERA, Sovereign of the Seven Seas. The ferry is a sideline."
            "|You gave me a lift. Twice."
            "|In the wrong direction. Twice. You tipped."
            "|Why would a dolphin want my children?"
            "|A king needs subjects. Fish forget who I am every three seconds."
            "|And how have you found them?"
            "|Sticky. They ask why. I explain, and they ask why again."
            "|Yes. That goes on for some years."
            "|I have one left, and I am keeping it. It drew me a picture."
            "|It's past its bedtime."
            "|Then behold my torpedoes! They will follow you wherever you go."
            "|Wherever I go? Even behind you?"
            "|Anywhere at all. I spared no expense. Why?"
            "|No reason."
            "|Now YOU are doing it. Fire!",
    .waits_out_landing = true,
};

constexpr GunnerBoss::Looks submarine{
    .waiting = spr_boss15_rest,
    .walking{spr_boss15_left, spr_boss15_right},
    .turning_to{spr_boss15_right_turn_left, spr_boss15_left_turn_right},
    .aiming{spr_boss15_idle_left, spr_boss15_idle_right},
    .firing{spr_boss15_left_shoot, spr_boss15_right_shoot},
    .jolted{spr_boss15_hurt_left, spr_boss15_hurt_right},
};
constexpr SpritePair firing_tube{spr_boss15_left_shoot_mask, spr_boss15_right_shoot_mask};

constexpr int top_speed = 12; // in speed units, less one for every hit that he has left

constexpr double first_aim = 300;
constexpr double torpedo_reload = 132;
constexpr double tube_drop = 22; // below his middle

constexpr double first_release = 30;
constexpr double release_period = 90;
constexpr Vec2 heart_offset{-19, 42}; // from his middle, before the way back to the exhaust
constexpr double exhaust_distance = 80;

constexpr int battered_below = 4; // hits left
constexpr double smoke_period = 12;
constexpr double look_period = 60;
constexpr int looks_per_turn = 4;

} // namespace

Boss15Mask::Boss15Mask() : Actor(spr_boss15_mask) {}

Boss15::Boss15() : GunnerBoss(lord_videra, submarine, torpedo_reload) {}

void Boss15::on_create() {
    GunnerBoss::on_create();
    // Two steps in front of him, with torpedoes created one step in front, so a torpedo leaves the
    // tube behind this overlay.
    tube = create<Boss15Mask>(position(), depth - 2);
    left_shoot_boundary = BossBoundary::x_of(*this, Side::left);
    // His x is the left edge of his picture, so the width is taken off to keep all of him inside
    // the right boundary.
    right_shoot_boundary = BossBoundary::x_of(*this, Side::right) - sprite_width();
    aim_timer.arm(first_aim);
    smoke_timer.arm(smoke_period);
    release_timer.arm(first_release);
    look_timer.arm(look_period);
}

void Boss15::run_timers() {
    if (due(smoke_timer)) smoke();
    if (due(look_timer)) look_for_hero();
    GunnerBoss::run_timers();
    if (due(aim_timer)) try_a_shot();
    if (due(release_timer)) release_heart();
}

void Boss15::contacts() {
    if (touching<Explosion>()) take_jolt();
}

void Boss15::end_step() {
    Actor* overlay = get(tube);
    if (!overlay) return;
    overlay->place_at(position());
    overlay->show(submarine.firing.has(sprite_index) ? firing_tube[facing] : spr_boss15_mask);
    // Keeps the overlay on the same frame of animation as the body.
    overlay->image_index = image_index;
}

void Boss15::on_hurt_landing() {
    // Called after any hurt landing, but only the one that finds him dead clears the torpedoes and
    // leaves the remains.
    if (!dead) return;
    for (Boss15Torpedo& torpedo : all<Boss15Torpedo>()) torpedo.remove();
    leave_remains(remains::boss15).show(submarine.jolted[facing]);
    remove();
}

double Boss15::walk_speed() const {
    // With 6 hits left he moves at 6 speed units, with 1 left at 11. On hard, 8 hits left make it
    // 4.
    return units(top_speed - boss_health);
}

void Boss15::try_a_shot() {
    // Armed whether or not he fires, so a try made outside the boundaries is lost until the next.
    // With 6 hits left that is about six seconds, with 1 left about one.
    aim_timer.arm(seconds(boss_health) + 0.1);
    if (x > left_shoot_boundary && x < right_shoot_boundary) aim();
}

void Boss15::let_fly() {
    play(snd_cannon);
    const double breech = facing == Side::left ? x + 64 : x + sprite_width() - 80;
    create<Boss15Torpedo>({breech, centre().y + tube_drop}, depth - 1, facing);
}

void Boss15::release_heart() {
    // Armed before the check, so the beat runs on while he is hurt or not yet going.
    release_timer.arm(release_period);
    if (!go || hurt) return;
    // Taking away the step forward puts it behind him: 61 to the right of his middle when he faces
    // left, 99 to the left when he faces right.
    const Vec2 exhaust = centre() + heart_offset - Vec2{toward(facing, exhaust_distance), 0};
    give_off_heart<Bubble>(*this, exhaust);
}

bool Boss15::battered() const {
    // Holds from 3 hits left, which is after three hits normally and after five on hard.
    return boss_health < battered_below;
}

void Boss15::smoke() {
    constexpr int clouds = 6;
    smoke_timer.arm(smoke_period);
    if (battered())
        raise_puffs(*this, spr_puff_smoke2, clouds, centre() - Puff::half_size, {32, 32}, depth - 1);
}

// Not even a shot or a hit holds this turn back.
void Boss15::look_for_hero() {
    look_timer.arm(look_period);
    const Tovrik* tovrik = hero();
    // The draw comes last, so no random number is used up while he is in good shape or there is no
    // hero.
    if (!battered() || !tovrik || !play_random().one_in(looks_per_turn)) return;
    // Negative means the hero is behind: facing left with the hero 50 to the right gives -50, and
    // he turns.
    if (toward(facing, tovrik->x - x) < 0) turn_round();
}

} // namespace sorvane
