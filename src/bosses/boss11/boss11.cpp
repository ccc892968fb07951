/*
 * Runs a fight that swaps ends after each blow he survives. `throw_timer` starts a throw, which
 * `step` carries on as the jump and shoot animations end. A button's press opens the hatch over
 * him, and a crate that touches him deals the blow. Three timers then chain his run out, his
 * return at the other end and his recovery. `facing` holds the state of it all: his own end is the
 * one behind him, and hatches, buttons and decks are chosen by it.
 */
#include "bosses/boss11/boss11.h"

#include "art/bosses/boss11.h"
#include "bosses/boss11/ring.h"
#include "bosses/boss_boundary.h"
#include "bosses/remains/table.h"
#include "enemies/shots/sausages.h"
#include "mechanics/crates/crates.h"
#include "mechanics/platforms/platform1.h"

namespace sorvane {
namespace {

constexpr Speaker speaker{spr_portrait_boss11, spr_portrait_boss11_speak, VoiceSet::boss};

constexpr BossTraits boss11_traits{
    .number = Boss11::number,
    .health = 3,
    .hard_health = 3,
    .speaker = speaker,
    .talk = "Excuse me. Have you seen a small green child? About so high, probably sticky?|"
            "A CHALLENGER! You face Big Banger, heavyweight champion of the jungle!|"
            "I am really only here to collect.|"
            "The little one is my audience. I locked the door so that it would stay to the end.|"
            "And when is the end?|"
            "When I am beaten! Which is never! Only a crate on the head could do it, and who would press "
            "that button?|"
            "I cannot imagine.",
    .voice = &snd_scream,
};

constexpr SpritePair jump{spr_boss11_jump_left, spr_boss11_jump_right};
constexpr SpritePair shoot{spr_boss11_shoot_left, spr_boss11_shoot_right};

constexpr double first_throw = 6;
constexpr double throw_period = seconds(4);
constexpr double grunt_delay = 6;
constexpr Vec2 sausage_offset{6, 44};

constexpr double dazed_frames = 60;
constexpr Motion scurry{24, Ease::in_out_quad};
constexpr double stand_off = 160; // from the marker that he runs out to
constexpr double deck_shift = 32;

} // namespace

Boss11::Boss11() : Boss(boss11_traits, spr_boss11_idle) {}

const BossTraits& Boss11::row() {
    return boss11_traits;
}

void Boss11::on_fight_start() {
    throw_timer.arm(first_throw);
}

void Boss11::run_timers() {
    // Counted before `Boss::run_timers`, which can start the fight and arm `throw_timer`; the
    // first throw is thus counted from the next frame.
    if (due(throw_timer)) wind_up();
    if (due(grunt_timer)) play(snd_shoot_sausage);
    Boss::run_timers();
    // The later step comes first, so that each counts from the frame after it was armed.
    if (due(recovery_timer)) recover();
    if (due(re_entry_timer)) re_enter();
    if (due(run_out_timer)) run_out();
}

void Boss11::step() {
    if (jump.has(sprite_index) && on_last_frame())
        throw_sausage();
    else if (shoot.has(sprite_index) && on_last_frame())
        replay(spr_boss11_idle);
    Boss::step();
}

// Armed again before the early return, so a turn missed while he is hurt or busy doesn't end the
// throwing.
void Boss11::wind_up() {
    throw_timer.arm(throw_period);
    if (hurt || !shows(spr_boss11_idle)) return;
    replay(jump[facing]);
    grunt_timer.arm(grunt_delay);
}

void Boss11::throw_sausage() {
    replay(shoot[facing]);
    create<BigSausage>(position() + sausage_offset, layer::front_top, facing);
}

// A crate is used up even if he is still `hurt`, when `take_blow` does nothing. Two crates in one
// frame therefore cost him one health.
void Boss11::contacts() {
    for_each_touching<BigCrate>([&](BigCrate& crate) {
        crate.remove();
        take_blow();
    });
}

// The press opens the hatch over his head.
void Boss11::set_off(int /*button_number*/) {
    // Facing right he stands at the left end, so the left hatch slides left, out of the crate's
    // way.
    slide_barriers(own_end(), own_end());
}

// The hatch at the far end closes, ready for him.
void Boss11::on_blow_survived() {
    slide_barriers(facing, own_end());
    // Leaving the jump or shoot sprite also drops a throw in progress, since `step` goes by the
    // sprite.
    show(spr_boss11_hurt);
    run_out_timer.arm(dazed_frames);
}

// `end` picks the hatch and `way` is where it moves, so the same call can open or close one.
void Boss11::slide_barriers(Side end, Side way) {
    for (Boss11Barrier& barrier : all<Boss11Barrier>()) {
        if (barrier.end() == end) barrier.slide(way);
    }
}

// He runs out 60 frames after the blow, comes back in at 84 and recovers at 108.
void Boss11::run_out() {
    show(spr_boss11_idle);
    tween(Property::x, BossBoundary::x_of(*this, own_end()), scurry);
    re_entry_timer.arm(scurry.frames);
}

void Boss11::re_enter() {
    // The turn must come first: `own_end` follows `facing`, and from here on it means the other
    // end.
    facing = opposite(facing);
    x = BossBoundary::x_of(*this, own_end());
    tween(Property::x, x + toward(facing, stand_off), scurry);
    recovery_timer.arm(scurry.frames);
}

void Boss11::recover() {
    hurt = false;
    raise_buttons();
    // The shift goes toward his new end, so it alternates: 32 to the right after a first blow
    // taken facing right, and 32 back after the second.
    for (Platform1& deck : all<Platform1>()) {
        if (deck.variant == Platform1::Variant::plain) continue;
        deck.tween(Property::x, deck.x + toward(own_end(), deck_shift), scurry);
    }
}

void Boss11::raise_buttons() {
    for (BossButton& button : all<BossButton>()) {
        if (left_if(button.left) == own_end()) button.rise();
    }
}

void Boss11::on_defeat() {
    leave_remains(remains::boss11);
}

} // namespace sorvane
