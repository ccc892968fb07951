/*
 * Drives a boss through a chain of timers: a pause, a choice of hop or throw, a crouch, then the
 * action. A landing starts the next pause, while a throw leads through its rest into a hop.
 * Gravity and landing are worked out against starting_y rather than from solid ground. Turn
 * markers change facing and leave a position in adjust_x, which land() uses up; boulders hurt him,
 * free possums and finally replace him with Boss9Dead.
 */
#include "bosses/older/boss9/boss9.h"

#include "art/bosses/older/boss9.h"
#include "baked/sounds.h"
#include "bosses/landing.h"
#include "bosses/older/boss9/spinning_bucket.h"
#include "enemies/animals/boulder_possums.h"
#include "mechanics/boulders/boulder.h"

namespace sorvane {
namespace {

constexpr Speaker speaker{spr_portrait_boss9, spr_portrait_boss9_speak, VoiceSet::boss};

constexpr BossTraits raiding_bucket{
    .number = 9,
    .health = 4,
    .hard_health = 6,
    .speaker = speaker,
    .talk = "Hello. Is this your quarry?|"
            "It is now! I am Olaf the Battered, and I have come to raid the coast!|"
            "This is a desert.|"
            "The tide is out.|"
            "I believe you have carried off one of my children.|"
            "Plunder! Though it followed me, really. It wanted a go of the helmet.|"
            "Something is moving about inside you.|"
            "That is my warrior spirit.|"
            "It has a tail.|"
            "I left my lid off for ONE night. They are quiet, and they keep to the bottom.|"
            "We had better get them out. Have you ever been bowling?|"
            "No! Is it a kind of pillage? HAVE AT YOU!",
    .waits_out_landing = true,
};

constexpr SpritePair standing{spr_boss9_left, spr_boss9_right};
constexpr SpritePair jumping{spr_boss9_left_jump, spr_boss9_right_jump};
constexpr SpritePair landing{spr_boss9_left_land, spr_boss9_right_land};
constexpr SpritePair shooting{spr_boss9_left_shoot, spr_boss9_right_shoot};
constexpr SpritePair bowled{spr_boss9_left_hurt, spr_boss9_right_hurt};
constexpr SpritePair leg_looks{spr_big_chicken_leg_left, spr_big_chicken_leg_right};

constexpr double pause_frames = 42;
constexpr int moves_per_throw = 5;
constexpr double crouch_frames = 6;
constexpr Vec2 hop_speed{units(23.5), units(70)};
constexpr double hop_gravity = acceleration(1.4);
constexpr double hop_fall_limit = 33.6;

constexpr double rest_frames = 90;
constexpr double helmet_drop = 24; // below his top
constexpr Vec2 leg_speed{units(8), units(80)};

constexpr double turning_frames = 12;
constexpr Motion shuffle{18, Ease::in_out_quad};

constexpr double hurt_pause = 24;
constexpr int possums_per_hit = 5;
constexpr Vec2 half_possum{20, 22};

} // namespace

Boss9::Boss9() : Boss(raiding_bucket, standing.left) {}

void Boss9::on_create() {
    Boss::on_create();
    starting_y = y;
}

void Boss9::on_fight_start() {
    hurt = false;
    show(standing[facing]);
    move_timer.arm(pause_frames);
}

// The later step comes first, so that each counts from the frame after it was armed.
void Boss9::run_timers() {
    if (due(turn_timer)) replay(standing[facing]);
    // Facing is read at take-off, six frames after the crouch began, and the minus sign sends him
    // up.
    if (due(hop_timer)) set_velocity({toward(facing, hop_speed.x), -hop_speed.y});
    if (due(rest_timer)) start_hop();
    if (due(throw_timer)) throw_legs();
    if (due(move_timer) && go) choose_move();
    Boss::run_timers();
}

void Boss9::step() {
    keep_to_floor_line();
    Boss::step();

    image_speed = 1;
    if (jumping.has(sprite_index)) hold_last_frame();
    if ((landing.has(sprite_index) || shooting.has(sprite_index)) && on_last_frame())
        replay(standing[facing]);
}

void Boss9::keep_to_floor_line() {
    // on_ground still holds the last frame's answer here, so land() runs once, on the frame that
    // finds him back at the line or below it after being above.
    const bool ground_check = y >= starting_y;
    if (!on_ground) fall(hop_gravity, hop_fall_limit);
    if (ground_check && !on_ground) land();
    on_ground = ground_check;
}

void Boss9::land() {
    y = starting_y;
    set_velocity({});
    hurt = false;
    // The slide takes 18 of the 42 paused frames, so he is in place before the next move.
    if (adjust_x) tween(Property::x, *adjust_x, shuffle);
    adjust_x.reset();
    move_timer.arm(pause_frames);
    replay(landing[facing]);
    thud_from_hop(*this);
}

void Boss9::choose_move() {
    if (play_random().one_in(moves_per_throw))
        wind_up();
    else
        start_hop();
}

void Boss9::start_hop() {
    // The move and rest timers both lead here, and a boulder can arm the move timer in mid-hop or
    // mid-throw; a call at such a moment is dropped.
    if (!on_ground || throwing()) return;
    replay(jumping[facing]);
    hop_timer.arm(crouch_frames);
}

void Boss9::wind_up() {
    if (throwing()) return;
    replay(shooting[facing]);
    throw_timer.arm(crouch_frames);
}

void Boss9::throw_legs() {
    play(snd_shoot_sausage);
    create<BigChickenLeg>({centre().x - 56, y + helmet_drop}, depth + 1, Side::left);
    create<BigChickenLeg>({centre().x - 12, y + helmet_drop}, depth + 1, Side::right);
    rest_timer.arm(rest_frames);
}

void Boss9::contacts() {
    // Once he has turned, facing equals the marker's way, so an overlap that lasts into the next
    // frames does not turn him again.
    const auto turns_him = [&](const Boss9Turn& marker) { return marker.way != facing; };
    if (const auto* marker = meets_at<Boss9Turn>(position(), turns_him)) turn_at(*marker);
    if (touching<Boulder>()) take_boulder();
}

void Boss9::turn_at(const Boss9Turn& marker) {
    // Puts his middle on the marker: a centre at 600 and a sprite 120 wide give x = 540. The slide
    // there waits for land(); for now hspeed alone stops, so in mid-hop he comes straight down.
    adjust_x = marker.centre().x - sprite_width() / 2;
    facing = marker.way;
    hspeed = 0;
    replay(spr_boss9_turn);
    turn_timer.arm(turning_frames);
}

void Boss9::take_boulder() {
    // The shake and the possums depend on take_hit accepting the blow, and the fatal one brings
    // them too.
    if (!take_hit()) return;
    shake_camera(1.2);
    for (int made = 0; made < possums_per_hit; ++made)
        create<BoulderPossums>(centre() - half_possum, depth - 1);

    if (dead) {
        // The wreck is created at his centre, so it cannot work out the floor line and has to be
        // given it.
        create<Boss9Dead>(centre(), depth).starting_y = starting_y;
        return remove();
    }
    show(bowled[facing]);
    move_timer.arm(hurt_pause);
}

BigChickenLeg::BigChickenLeg(Side way)
    : ChickenLeg(leg_looks[way], {toward(way, leg_speed.x), -leg_speed.y}) {}

} // namespace sorvane
