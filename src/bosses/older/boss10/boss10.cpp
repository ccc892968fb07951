/*
 * Flies a boss about a box of air, turning him back at its edges, and has him stop now and then to
 * spit two fish and a spray of drops. measure_airspace() fixes the box at creation, and each
 * step() holds him inside it before his facing and picture are settled. A spit passes from
 * consider_spitting() through pose_timer, spit_timer and resume_timer, while saved_velocity keeps
 * his course. A hazard other than his fish sends him reeling upwards until recover() sets him off
 * faster, or, with the last hit, leads to smash().
 */
#include "bosses/older/boss10/boss10.h"

#include <algorithm>
#include <cmath>

#include "art/bosses/older/boss10.h"
#include "baked/sounds.h"
#include "bosses/boss_boundary.h"
#include "bosses/older/boss4/boss4.h"
#include "bosses/older/level_key.h"
#include "bosses/remains/table.h"
#include "bosses/smoke.h"

namespace sorvane {
namespace {

constexpr Speaker speaker{spr_portrait_boss10, spr_portrait_boss10_speak, VoiceSet::boss};

constexpr BossTraits admiral{
    .number = Boss10::number,
    .health = 4,
    .hard_health = 7,
    .speaker = speaker,
    .talk = "Excuse me. Who is in charge here?|"
            "Admiral Fairground! Won at a coconut shy, flushed on a Tuesday, and back for REVENGE!|"
            "On whom?|"
            "On whom what?|"
            "Never mind. You have a child of mine locked up.|"
            "Have I? How dastardly. It tapped on the glass, I expect.|"
            "It does do that. What are the rockets for?|"
            "Rockets? Good heavens! Who would leave those pointing straight at me?|"
            "They have your face on them.|"
            "Handsome devil. Halt! Who are you? How long have you been standing there?|"
            "I will just get on with it.",
    .waits_out_landing = true,
};

constexpr SpritePair gliding{spr_boss_10_left, spr_boss_10_right};
constexpr SpritePair shooting{spr_boss_10_left_shoot, spr_boss_10_right_shoot};
constexpr SpritePair shaken{spr_boss_10_left_hurt, spr_boss_10_right_hurt};
constexpr SpritePair fish_looks{spr_boss_10_fish_left, spr_boss_10_fish_right};

constexpr double boundary_overlap = 16;
constexpr double turning_frames = 6;

constexpr double whim_period = 84;
constexpr int whims_per_spit = 3;
constexpr double halt_frames = 18;
constexpr double pose_frames = 6;
constexpr double resume_delay = 60;
constexpr double mouth_drop = 56; // below his top
constexpr double water_drop = 18;
constexpr int drops_per_spit = 10;

constexpr double reel_speed = units(60);
constexpr double recovery_frames = 60;
constexpr double recovery_haste = units(2);
constexpr double highest_key = 928; // in the room

constexpr double fish_speed = units(16);
constexpr double fish_bounce = units(76);
constexpr double fish_spin = turning(140);

} // namespace

Boss10::Boss10() : Boss(admiral, gliding.left) {}

void Boss10::on_create() {
    Boss::on_create();
    walk_speed = units(game().hard_mode ? 13.2 : 10);
    measure_airspace();
    // It runs from creation, but consider_spitting() turns down every whim until the fight is on.
    whim_timer.arm(whim_period);
}

// Where a marker is missing, the room's edge serves.
void Boss10::measure_airspace() {
    using enum BossBoundary::Edge;
    far_corner = {world().room_width(), world().room_height()};
    if (const auto* marker = BossBoundary::first_of(*this, left))
        near_corner.x = marker->x + marker->sprite_width() - boundary_overlap;
    if (const auto* marker = BossBoundary::first_of(*this, top))
        near_corner.y = marker->y + marker->sprite_height() - boundary_overlap;
    if (const auto* marker = BossBoundary::first_of(*this, right))
        far_corner.x = marker->x + boundary_overlap;
    if (const auto* marker = BossBoundary::first_of(*this, bottom))
        far_corner.y = marker->y + boundary_overlap;
    // The corners limit his own top left corner, so his size comes off the far one. With a right
    // marker at 900 and a picture 100 wide, x may reach 900 + 16 - 100 = 816.
    far_corner = far_corner - sprite_size();
}

// The later step comes first, so that each counts from the frame after it was armed.
void Boss10::run_timers() {
    // A spit lasts exactly one whim, and the next must not follow straight on.
    const bool was_spitting = spitting();
    Boss::run_timers();
    if (due(turn_timer)) show(gliding[facing]);
    if (due(resume_timer)) set_velocity(saved_velocity);
    if (due(spit_timer)) spit();
    if (due(pose_timer)) {
        replay(shooting[facing]);
        spit_timer.arm(pose_frames);
    }
    if (due(whim_timer)) consider_spitting(was_spitting);
    if (due(recovery_timer)) recover();
}

void Boss10::step() {
    bounce_off_boundaries();
    if (go) {
        // He hangs still during a spit, and a speed of zero would read as facing right.
        if (!spitting()) facing = left_if(hspeed < 0);
        mind_picture();
    }
    Boss::step();
}

void Boss10::glide(Vec2 way) {
    set_velocity({way.x * walk_speed, way.y * walk_speed / 2});
}

void Boss10::bounce_off_boundaries() {
    // Unlike std::clamp, this order is well defined even if the box is smaller than he is; the far
    // corner then wins.
    const Vec2 inside{std::min(std::max(x, near_corner.x), far_corner.x),
                      std::min(std::max(y, near_corner.y), far_corner.y)};
    // The way back in gives the sign and walk_speed the size, so a faster pace shows at the next
    // edge. It also ends a reel that reaches the top: the rush upwards becomes a downward glide at
    // half walk_speed.
    if (inside.x != x) hspeed = std::copysign(walk_speed, inside.x - x);
    if (inside.y != y) vspeed = std::copysign(walk_speed / 2, inside.y - y);
    place_at(inside);
}

void Boss10::mind_picture() {
    // The shaken picture stays up until recover() clears `hurt`, however long its animation is.
    const bool pose_over = (shows(shooting[facing]) && on_last_frame()) || (shows(shaken[facing]) && !hurt);
    if (pose_over) show(gliding[facing]);
    // The pictures are tested for the present facing. When he has just changed sides none of them
    // matches, so the turning picture goes up until turn_timer brings the new glide.
    if (shows(gliding[facing]) || shows(shooting[facing]) || shows(shaken[facing]) || shows(spr_boss_10_turn))
        return;
    show(spr_boss_10_turn);
    turn_timer.arm(turning_frames);
}

void Boss10::consider_spitting(bool busy) {
    // The whims keep an even beat whether or not he spits. A spit takes 18 + 6 + 60 = 84 frames,
    // exactly one period, so resume_timer comes due together with the next whim and is dealt with
    // before it.
    whim_timer.arm(whim_period);
    // The draw comes before the test of `busy`, so a whim refused for that reason still uses up a
    // random number.
    if (!go || hurt || !play_random().one_in(whims_per_spit) || busy) return;
    saved_velocity = velocity();
    set_velocity({});
    pose_timer.arm(halt_frames);
}

void Boss10::spit() {
    play(snd_splash);
    // The left fish is thrown higher than the right, so the two do not bounce in step.
    create<Boss10Fish>({centre().x - 24, y + mouth_drop}, depth + 1, Side::left).vspeed = -units(45);
    create<Boss10Fish>({centre().x + 20, y + mouth_drop}, depth + 1, Side::right).vspeed = -units(35);
    for (int made = 0; made < drops_per_spit; ++made)
        create<Gib>(scatter(*this, {centre().x, y + water_drop}, {32, 0}), depth + 1, gibs::boss4_drop)
            .toss();
    resume_timer.arm(resume_delay);
}

void Boss10::contacts() {
    // His fish are told apart by name; they start out at his mouth and would otherwise count as
    // hits.
    const auto harms = [](const Hazard& hazard) { return hazard.kind_name() != Boss10Fish::name; };
    if (!meets_at<Hazard>(position(), harms) || !take_hit()) return;
    if (dead)
        smash();
    else
        reel();
}

void Boss10::reel() {
    // Each hit he survives speeds him up twice, here and in recover(). From the ordinary 10 he
    // goes to 11.5 and then 13.5; in hard mode from 13.2 to 15.84 and then 17.84.
    walk_speed *= game().hard_mode ? 1.2 : 1.15;
    set_velocity({0, -reel_speed});
    show(shaken[facing]);
    recovery_timer.arm(recovery_frames);
}

void Boss10::recover() {
    hurt = false;
    walk_speed += recovery_haste;
    // Each call draws anew, so the four diagonals are equally likely, whatever his course was
    // before the hit.
    const auto either_way = [&] { return play_random().one_in(2) ? -1.0 : 1.0; };
    glide({either_way(), either_way()});
}

void Boss10::smash() {
    for (Boss10Fish& fish : all<Boss10Fish>()) fish.burst_quietly();
    LockKey& key = leave_level_key(*this);
    // y grows downwards, so a key left higher than this line is brought down to it, and one
    // already lower stays put.
    if (key.y < highest_key) key.tween(Property::y, highest_key, {18, Ease::in_out_quad});
    rumble_from_side(SidedRumble::cannon);
    shatter_glass(*this);
    shake_camera(1.6);
    // Removal comes last because the steps above still work from his place and picture.
    remove();
}

Boss10Fish::Boss10Fish(Side to) : Shot(fish_looks[to]), way(to) {}

void Boss10Fish::step() {
    if (floor_probe()) {
        // The bounce sets the speed outright, so the fish leaves the floor equally fast however
        // far it fell.
        vspeed = -fish_bounce;
        play_on_screen(snd_bounce);
        if (on_screen()) rumble_from_side(SidedRumble::small_thud);
    }
    // A blocked fish is finished before it is given any speed for this frame.
    if (wall_above_or_below() || terrain_ahead() || wall_ahead()) return burst();
    hspeed = toward(way, fish_speed);
    fall();
    angle += toward(way, fish_spin);
}

void Boss10Fish::burst_quietly() {
    puff_burst(centre());
    remove();
}

} // namespace sorvane
