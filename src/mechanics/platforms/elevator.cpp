/*
 * Runs a wheel with two platforms, in which the one the hero weighs down sinks and the other
 * mirrors its speed upward. Each platform notes in its own step whether he is on it, and the wheel
 * reads that every few frames to haul or halt the pair. The ropes and clips are ornaments that the
 * platforms move into place at the end of each step.
 */
#include "mechanics/platforms/elevator.h"

#include <algorithm>

#include "art/mechanics/platforms.h"
#include "baked/sounds.h"
#include "core/hero/tovrik.h"

namespace sorvane {
namespace {

constexpr double haul_period = 3;
// Added once per haul, so top speed takes 27 hauls, or about 81 frames: 16 / 0.6 is 26.7.
constexpr double haul_gain = units(0.6);
constexpr double max_speed = units(16);
constexpr double rope_inset = 8; // from either end of the wheel to the middle of its rope
constexpr double rope_top = 18;  // where a rope leaves its wheel
constexpr Vec2 clip_offset{0, -8};

} // namespace

const PlainKind elevator_rope{"elevator_rope", spr_elevator_rope};
const PlainKind elevator_platform_clip{"elevator_platform_clip", spr_elevator_platform_clip};

ElevatorPlatform::ElevatorPlatform() : Platform(spr_elevator_platform) {}

void ElevatorPlatform::on_create() {
    clip = create<Ornament>(position() + clip_offset, depth + 1, elevator_platform_clip);
}

void ElevatorPlatform::hang_from(Vec2 wheel) {
    rope = create<Ornament>(wheel - Vec2{spr_elevator_rope.width / 2.0, 0}, depth + 2, elevator_rope);
    // Called by hand so that the rope has its proper length from the start.
    end_step();
}

void ElevatorPlatform::step() {
    const double reach = game().possum_mode ? 6 : 2;
    const Tovrik* tovrik = meets_at<Tovrik>({x, y - reach});
    // He must also be at least 10 above the platform's y, so overlapping it from lower down does
    // not weigh it.
    weighed_down = tovrik && tovrik->y <= y - 10;
}

void ElevatorPlatform::end_step() {
    if (Ornament* holder = get(clip)) holder->place_at(position() + clip_offset);
    // The rope's top stays at the wheel, and only its scale follows the platform.
    if (Ornament* line = get(rope)) line->yscale = (y - line->y) / spr_elevator_rope.height;
}

Elevator::Elevator() : Actor(spr_elevator_stopped) {}

void Elevator::on_create() {
    if (const Tovrik* tovrik = hero()) depth = tovrik->depth + 1;
    left_platform = hang_platform(x + rope_inset);
    right_platform = hang_platform(x + sprite_width() - rope_inset);
    haul_timer.arm(haul_period);
}

ElevatorPlatform& Elevator::hang_platform(double rope_x) {
    // Both start level, halfway along the travel: with a length of 140, that is 70 below the top.
    auto& platform = create<ElevatorPlatform>(
        {rope_x - spr_elevator_platform.width / 2.0, min_height() + length / 2}, depth);
    platform.hang_from({rope_x, y + rope_top});
    return platform;
}

void Elevator::run_timers() {
    if (!due(haul_timer)) return;
    haul_timer.arm(haul_period);
    ElevatorPlatform* left = get(left_platform);
    ElevatorPlatform* right = get(right_platform);
    // With either platform gone the other is no longer steered, though the timer keeps running.
    if (!left || !right) return;

    if (left->weighed_down) {
        haul(*left, *right);
    } else if (right->weighed_down) {
        haul(*right, *left);
    } else {
        halt(*left);
        halt(*right);
    }
}

// The ends are looked for only every few frames, so a platform overshoots and bumps back. That is the feel.
void Elevator::haul(ElevatorPlatform& sinking, ElevatorPlatform& rising) const {
    // The sinking side is settled first because the rising side copies its new speed; once it
    // halts, the other gets 0 too. If it was rising until now, its speed is still negative, so it
    // slows down before it turns.
    if (sinking.y >= max_height())
        halt(sinking);
    else
        sinking.vspeed = std::min(sinking.vspeed + haul_gain, max_speed);

    if (rising.y <= min_height())
        halt(rising);
    else
        rising.vspeed = -sinking.vspeed;
}

void Elevator::halt(ElevatorPlatform& platform) const {
    platform.vspeed = 0;
    // Puts an overshoot back: with limits of 100 and 240, a platform at 243 returns to 240.
    platform.y = std::max(min_height(), std::min(platform.y, max_height()));
}

void Elevator::step() {
    const auto sinks = [&](Ref<ElevatorPlatform> platform) {
        return get(platform) && get(platform)->vspeed > 0;
    };
    const Sprite& wheel = sinks(left_platform)    ? spr_elevator_left
                          : sinks(right_platform) ? spr_elevator_right
                                                  : spr_elevator_stopped;
    // Without this the picture and the reel's sound would start again at every step.
    if (shows(wheel)) return;

    replay(wheel);
    if (shows(spr_elevator_stopped))
        stop(snd_reel);
    else
        loop(snd_reel);
}

} // namespace sorvane
