/*
 * Runs a boss who marches to and fro, turns after the hero and is hurt by hazards from above. Each
 * turn swaps his facing at once and arms turn_timer, whose end sets him marching the new way. A
 * hit stops him until recovery_timer calls pop_back(), or, if it was the last, until
 * collapse_timer replaces him with Boss3Dead. The `hurt` flag holds off all turning in between.
 */
#include "bosses/older/boss3/boss3.h"

#include "art/bosses/older/boss3.h"
#include "art/core/effects.h"
#include "bosses/landing.h"
#include "bosses/older/bearings.h"
#include "bosses/older/level_key.h"
#include "bosses/older/spill.h"
#include "bosses/remains/table.h"
#include "mechanics/cannons/cannon_ball.h"
#include "mechanics/pads/bounce_pad.h"

namespace sorvane {
namespace {

constexpr Speaker speaker{spr_portrait_boss3, spr_portrait_boss3_speak, VoiceSet::tovrik};

constexpr BossTraits sergeant_salt{
    .number = 3,
    .health = 5,
    .hard_health = 6,
    .speaker = speaker,
    .talk = "Good morning. I'm looking for somebody small and green."
            "|RECRUITED! I am Sergeant Salt, and the nipper is on guard duty."
            "|Guarding what?"
            "|The inside of that locked door."
            "|And what's the big spiky thing for?"
            "|Discipline. Every chip in this carton was a potato once."
            "|So if I ran about underneath it, you would follow me?"
            "|TO THE ENDS OF THE YARD! Quick march!",
    .possum_talk = "SCREEEEE!|Good lungs. Terrible posture. Quick march!",
};

constexpr SpritePair marching{spr_boss3_left, spr_boss3_right};
constexpr SpritePair crushed{spr_boss3_left_hurt, spr_boss3_right_hurt};

constexpr double hard_factor = 1.2;
constexpr double haste_per_hit = 1.1;
constexpr double look_period = 84;
constexpr double recovery_frames = 60;
constexpr int fries_per_hit = 2;
constexpr int fries_at_defeat = 12;
constexpr double key_delay = 42;

} // namespace

Boss3::Boss3() : Boss(sergeant_salt, spr_boss3_idle) {}

void Boss3::on_create() {
    Boss::on_create();
    if (game().hard_mode) walk_speed *= hard_factor;
    look_timer.arm(look_period);
}

void Boss3::run_timers() {
    Boss::run_timers();
    if (due(turn_timer)) march();
    if (due(look_timer)) {
        // Armed before the test, so that he goes on looking every 84 frames even when this look
        // comes to nothing.
        look_timer.arm(look_period);
        if (!hurt && hero_is_behind(*this, facing)) halt_and_turn();
    }
    if (due(recovery_timer)) pop_back();
    if (due(collapse_timer)) {
        create<Boss3Dead>(position(), layer::front_top);
        remove();
    }
}

// He may have turned after the hero before the fight, and would then miss the wall by marching backward.
void Boss3::on_fight_start() {
    facing = Side::left;
    march();
}

void Boss3::step() {
    // Unlike halt_and_turn(), this leaves hspeed alone; march() sets it afresh when the turn is
    // over.
    if (!hurt && terrain_at_toes(*this, facing)) turn_round(turn_frames);
    Boss::step();
}

void Boss3::contacts() {
    // An open wall is no obstacle. Asking for walls on the side he faces keeps him from turning
    // again at the one he has just turned his back on.
    const auto ahead = [&](const Wall& wall) { return !wall.open && lies_well_to(facing, *this, wall); };
    if (!hurt && meets_at<Wall>(position(), ahead)) halt_and_turn();

    Hazard* hazard = touching<Hazard>();
    if (!hazard || !take_hit()) return;
    if (auto* ball = dynamic_cast<CannonBall*>(hazard)) ball->burst_ball();
    get_crushed();
}

void Boss3::march() {
    show(marching[facing]);
    hspeed = toward(facing, walk_speed);
}

void Boss3::turn_round(double frames) {
    facing = opposite(facing);
    show(spr_boss3_turn);
    turn_timer.arm(frames);
}

void Boss3::halt_and_turn() {
    hspeed = 0;
    turn_round(turn_on_hero_frames);
}

void Boss3::get_crushed() {
    hspeed = 0;
    // A turn still under way would otherwise end in march() and send him off while he lies
    // crushed.
    turn_timer.cancel();
    // The haste compounds: from 12 units, two hits make 12 * 1.1 * 1.1 = 14.52.
    walk_speed *= haste_per_hit;
    rumble_from_side(SidedRumble::big_thud);
    spill(*this, gibs::boss3_fry, dead ? fries_at_defeat : fries_per_hit);
    // Returns before recovery_timer is armed, so a beaten boss does not pop back up.
    if (dead) return collapse_timer.arm(flash_frames);

    replay(crushed[facing]);
    recovery_timer.arm(recovery_frames);
}

void Boss3::pop_back() {
    // Cleared here by hand; until then he neither turns at walls nor looks for the hero.
    hurt = false;
    play(snd_pop);
    rumble(Rumble::boss_pop);
    shake_camera(0.4);
    raise_landing_dust(*this, spr_puff);
    march();
}

const PlainKind boss3_dead_back{"boss3_dead_back", spr_boss3_dead_back};

Boss3Dead::Boss3Dead() : Actor(spr_boss3_dead) {}

void Boss3Dead::on_create() {
    create<Ornament>(position(), layer::back_instances, boss3_dead_back);
    // Centred across the carton, one tile up from its bottom edge.
    create<Spring>({centre().x - tile_size / 2.0, y + sprite_height() - tile_size}, layer::back_instances);
    key_timer.arm(key_delay);
}

void Boss3Dead::run_timers() {
    if (due(key_timer)) raise_level_key(*this);
}

} // namespace sorvane
