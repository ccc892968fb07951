/*
 * Cycles a hotdog through standing, jumping and shooting. A repeating timer starts the jump, and
 * after that the ends of the animations drive it: the last jump frame fires a sausage, and the
 * last shooting frame returns it to standing.
 */
#include "enemies/turrets/hotdog.h"

#include "art/enemies/hotdog.h"
#include "baked/sounds.h"
#include "enemies/shots/sausages.h"

namespace sorvane {
namespace {

constexpr SpritePair jumping{spr_hotdog_jump_left, spr_hotdog_jump_right};
constexpr SpritePair shooting{spr_hotdog_shoot_left, spr_hotdog_shoot_right};

} // namespace

HorridHotdog::HorridHotdog() : Hazard(spr_hotdog_normal) {}

void HorridHotdog::tunables(Tunables& list) {
    list.add("frequency", frequency);
    list.add("left", left);
}

void HorridHotdog::on_create() {
    // The value is the seconds between jumps, so halving it doubles the rate: 3 becomes 1.5.
    if (game().hard_mode && !in_room("Level37")) frequency *= 0.5;
    jump_timer.arm(seconds(frequency));
}

void HorridHotdog::run_timers() {
    if (due(jump_timer)) jump();
    if (due(sound_timer)) play(snd_shoot_sausage);
}

void HorridHotdog::step() {
    if (jumping.has(sprite_index) && on_last_frame()) shoot();
    if (shooting.has(sprite_index) && on_last_frame()) replay(spr_hotdog_normal);
}

void HorridHotdog::jump() {
    // Arming comes first so that a jump skipped because the last one is still playing doesn't end
    // the cycle.
    jump_timer.arm(seconds(frequency));
    if (!shows(spr_hotdog_normal)) return;
    replay(jumping[left_if(left)]);
    if (on_screen()) sound_timer.arm(6);
}

void HorridHotdog::shoot() {
    constexpr double inset = 2;
    replay(shooting[left_if(left)]);
    // The sausage is placed by its left edge. For a shot to the right, widths of 64 and 24 would
    // give 64 - 24 - 2 = 38, leaving its right end 2 inside the picture.
    const double along = left ? inset : sprite_width() - spr_hotdog_sausage_right.width - inset;
    create<HotdogSausage>(position() + Vec2{along, inset}, depth - 1, left_if(left));
}

} // namespace sorvane
