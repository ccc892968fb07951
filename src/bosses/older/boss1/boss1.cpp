/*
 * Gives a pacing boss his words, health and pictures, and settles what is left of him. How he
 * moves is HoleWalker's affair; on_defeat() raises the level key, creates the body and flings off
 * his glasses, hat and shoes. The body slumps, thuds when settle_timer comes due, and bounces the
 * hero who touches it, with spring_timer marking how long it stays sprung.
 */
#include "bosses/older/boss1/boss1.h"

#include "art/bosses/older/boss1.h"
#include "baked/sounds.h"
#include "bosses/landing.h"
#include "bosses/older/boss1/belongings.h"
#include "bosses/older/level_key.h"
#include "mechanics/pads/body_bounce.h"

namespace sorvane {
namespace {

constexpr BossTraits villain{
    .number = 1,
    .health = 3,
    .hard_health = 5,
    .speaker = Boss1::speaker,
    .talk = "Excuse me. You seem to have locked up one of my children."
            "|I am REVODEZEZAD. I lock up whatever I please, and then I pace about, gloating."
            "|You might want to look where you are pacing."
            "|I have not looked down in eleven years. The hat would come off."
            "|That's useful. Thank you.",
    .possum_talk = "SCREEEEE!|I had a speech ready. I am not wasting it on that.",
};

constexpr HoleWalker::Looks villain_looks{
    .waiting = spr_boss1_idle,
    .walking = {spr_boss1_left, spr_boss1_right},
    .turning = spr_boss1_turn,
    .teetering = {spr_boss1_left_fall, spr_boss1_right_fall},
    .dropping = {spr_boss1_left_fall2, spr_boss1_right_fall2},
};

constexpr SpritePair flattened{spr_boss1_dead_left, spr_boss1_dead_right};
constexpr SpritePair sprung{spr_boss1_dead_left_spring, spr_boss1_dead_right_spring};
constexpr double spring_frames = 12;

} // namespace

const Speaker Boss1::speaker{spr_portrait_boss1, spr_portrait_boss1_speak, VoiceSet::tovrik};

Boss1::Boss1() : HoleWalker(villain, villain_looks) {}

void Boss1::on_defeat() {
    raise_level_key(*this);
    // The body starts 12 pixels above his place because on_create() at once slumps it by the same
    // distance, so it comes to rest where he stood.
    auto& remains = create<Boss1Dead>(position() - slump_distance, layer::instances, facing);

    const auto lose = [&](const BelongingDesign& what, Vec2 from, double speed, int at_depth) {
        create<Belonging>(position() + from, at_depth, what, facing).vspeed = -units(speed);
    };
    // The shoe on the side he faces goes behind the body and the other in front of everything
    // here: facing left, the left shoe is the hidden one.
    const auto shoe_depth = [&](Side shoe) { return shoe == facing ? remains.depth + 1 : layer::front_top; };
    lose(boss1_glasses, glasses_place, 80, layer::front_top);
    lose(boss1_hat, hat_place, 90, layer::front_top);
    lose(boss1_shoe, left_shoe_place, 70, shoe_depth(Side::left));
    lose(boss1_shoe, right_shoe_place, 70, shoe_depth(Side::right));
}

Boss1Dead::Boss1Dead(Side side) : Actor(flattened[side]), facing(side) {}

void Boss1Dead::on_create() {
    slump(*this);
    settle_timer.arm(settling_frames);
}

void Boss1Dead::run_timers() {
    if (due(settle_timer)) thud(*this, settling_shake);
    if (due(spring_timer)) show(flattened[facing]);
}

void Boss1Dead::step() {
    Tovrik* tovrik = touching<Tovrik>();
    // The armed timer tells bounce_off_body() that the body is still sprung from the last bounce.
    // When the bounce is refused, picture and timer are left as they are.
    if (!tovrik || !bounce_off_body(*tovrik, spring_timer.armed(), snd_bounce)) return;
    replay(sprung[facing]);
    spring_timer.arm(spring_frames);
}

} // namespace sorvane
