/*
 * Offers a key, releases hearts on a beat and recognises the trapdoor that the key opens, with
 * HoleWalker as the base for the walk and the fall. Taking the key sets no_shoot, which is passed
 * along with each heart; on_recovery clears it and puts out the next key, so the round starts
 * over. trapdoor_lock ties the key to its block, so offer_key and is_trapdoor must keep using the
 * same number.
 */
#include "bosses/older/boss8/boss8.h"

#include "art/bosses/older/boss8.h"
#include "art/enemies/maureen.h"
#include "bosses/hearts.h"
#include "bosses/landing.h"
#include "bosses/remains/table.h"
#include "mechanics/switches/key.h"
#include "mechanics/switches/opening_block.h"

namespace sorvane {
namespace {

constexpr Speaker speaker{spr_portrait_boss8, spr_portrait_boss8_speak, VoiceSet::boss};

constexpr BossTraits maureen{
    .number = 8,
    .health = 3,
    .hard_health = 5,
    .speaker = speaker,
    .talk = "Good evening. I have come about the child.|"
            "At last! I knew that if I borrowed one, a gentleman would call. I am Maureen.|"
            "I am married.|"
            "And I am mostly jam. Nobody is perfect, darling.|"
            "Just tell me where you keep the key.|"
            "The key to my heart? Up there, out of reach. It also does the trapdoor.|"
            "I am afraid I shall have to let you down.|"
            "Too late! I am already falling for you!",
    .waits_out_landing = true,
};

constexpr HoleWalker::Looks cake{
    .waiting = spr_boss8_idle,
    .walking{spr_boss8_left, spr_boss8_right},
    .turning = spr_boss8_turn,
    .teetering{spr_boss8_left_fall, spr_boss8_right_fall},
    .dropping{spr_boss8_left_fall_2, spr_boss8_right_fall_2},
};
constexpr SpritePair beaten{spr_boss8_dead_left, spr_boss8_dead_right};
constexpr Floater::Looks small_heart{spr_boss8_small_heart, spr_boss8_small_heart};

constexpr int trapdoor_lock = 1;
constexpr Vec2 key_place{496, 672}; // in the room
constexpr int key_spread = 220;

constexpr double heart_period = 30;
constexpr Vec2 heart_offset{-19, -32}; // from her middle

} // namespace

Boss8::Boss8() : HoleWalker(maureen, cake) {}

void Boss8::on_create() {
    HoleWalker::on_create();
    // Applied after the base has been set up, so hard mode raises the speed found there by a
    // fifth.
    if (game().hard_mode) walk_speed *= 1.2;
    heart_timer.arm(heart_period);
}

void Boss8::run_timers() {
    HoleWalker::run_timers();
    if (due(heart_timer)) release_heart();
}

void Boss8::on_fight_start() {
    HoleWalker::on_fight_start();
    offer_key(0);
}

void Boss8::on_recovery() {
    no_shoot = false;
    // The first key appears at x = 496; later ones turn up anywhere from 276 to 716.
    offer_key(play_random().integer(-key_spread, key_spread));
}

void Boss8::on_defeat() {
    auto& body = create<Remains>(position() - slump_distance, layer::instances, remains::boss8);
    body.show(beaten[facing]);
    slump(body);
}

bool Boss8::is_trapdoor(const OpeningBlock& block) const {
    // Both tests are needed: another kind of opening block may carry link number 1, and another
    // locked block may carry a different number.
    return block.kind_name() == LockedBlock::name && block.link_number == trapdoor_lock;
}

void Boss8::offer_key(double off_centre) {
    create<LockKey>(key_place + Vec2{off_centre, 0}, depth).key_number = trapdoor_lock;
}

void Boss8::release_heart() {
    // Armed again before the checks, so a beat skipped while she is hurt, waiting, turning or
    // falling does not end the stream.
    heart_timer.arm(heart_period);
    if (hurt || !cake.walking.has(sprite_index)) return;
    give_off_heart<Boss8SmallHeart>(*this, centre() + heart_offset, no_shoot);
}

Boss8SmallHeart::Boss8SmallHeart() : Floater(small_heart) {}

} // namespace sorvane
