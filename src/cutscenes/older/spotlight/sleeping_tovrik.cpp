/*
 * Animates the close-up hero through sleep, waking, jump and fall, and has a second actor that
 * kicks up dirt as it appears. Snoring repeats on its own timer until he is woken. From then on
 * the frame of the waking animation sets off the noises and the jump, and the jump arms the timer
 * for the fall. step() goes by the sprite being shown, so replacing the sprite is what moves him
 * on.
 */
#include "cutscenes/older/spotlight/sleeping_tovrik.h"

#include <algorithm>

#include "art/core/effects.h"
#include "art/cutscenes/older/sleeping_tovrik.h"
#include "baked/sounds.h"
#include "cutscenes/older/spotlight/lights.h"
#include "enemies/marks.h"

namespace sorvane {
namespace {

struct Noise {
    int frame; // of the waking
    const Sound& sound;
};

constexpr Noise noises[] = {{9, snd_blink}, {20, snd_blink}, {29, snd_yawn}, {43, snd_stretch}};
constexpr int jump_frame = 51;
constexpr int snooze_depth = -4;

void kick_up(Actor& jumper, const Sprite& dust) {
    const double half = jumper.sprite_width() / 2;
    for (const Side side : {Side::left, Side::right}) {
        jumper.puff(dust, jumper.position() + Vec2{half - 8 + toward(side, 32), half - 8},
                    {toward(side, 64), -64});
    }
}

} // namespace

SleepingTovrik::SleepingTovrik() : Actor(spr_sleeping_tovrik_hidden) {}

void SleepingTovrik::run_timers() {
    if (due(snore_timer)) {
        snore(z_count);
        // The snore on creation leaves z_count at 0, so the first timed one repeats size 0; then
        // come 4, 8, 12, 16 and 20, and 22 from there on.
        z_count = std::min(z_count + 4, 22);
    }
    if (due(woosh_timer)) play(snd_woosh);
    if (due(fall_timer)) {
        falling = true;
        woosh_timer.arm(6);
    }
}

void SleepingTovrik::step() {
    if (shows(spr_sleeping_tovrik_wake_up)) act_out_waking();
    if (shows(spr_sleeping_tovrik_jump)) hold_last_frame();
    if (falling) fall(units(6), units(128));
}

void SleepingTovrik::come_to_light() {
    show(spr_sleeping_tovrik_sleep);
    create<Shadow>(position() + Vec2{26, 132}, depth + 1);
}

void SleepingTovrik::wake_up() {
    replay(spr_sleeping_tovrik_wake_up);
    play(snd_tovrik_voice_a);
    // A snore arms the next one, so a pending timer left running would have him snoring through
    // the waking and the jump.
    snore_timer.cancel();
}

void SleepingTovrik::snore(int letter_size) {
    create<BigSnoozeZ>({centre().x - 24, y + 24}, snooze_depth).image_index = letter_size;
    play(snd_snore);
    snore_timer.arm(78);
}

void SleepingTovrik::act_out_waking() {
    // The noises must stay in frame order, since noises_made is also the index of the next.
    // Comparing with >= means that a frame the animation steps over does not lose its noise.
    if (noises_made < std::size(noises) && image_frame() >= noises[noises_made].frame)
        play(noises[noises_made++].sound);
    // jump() changes the sprite, so step() stops calling this and he jumps once.
    if (image_frame() >= jump_frame) jump();
}

void SleepingTovrik::jump() {
    stop(snd_stretch);
    play(snd_jump);
    kick_up(*this, spr_puff_small);
    replay(spr_sleeping_tovrik_jump);
    tween(Property::y, y - 96, {18, Ease::out_quad});
    for (Dust& mote : all<Dust>())
        mote.move_by({toward(left_if(mote.x <= centre().x), 96), -36}, {36, Ease::out_back});
    for (Shadow& shadow : all<Shadow>()) shadow.shrink();
    // The rise takes 18 frames, so he hangs at the top for 6 before falling.
    fall_timer.arm(24);
}

JumpingTovrik::JumpingTovrik() : Actor(spr_sleeping_tovrik_jump) {}

void JumpingTovrik::on_create() {
    kick_up(*this, spr_puff_big_dirt);
}

} // namespace sorvane
