/*
 * Adds wall sliding, wall jumps and skidding to possum mode. slide_down_walls() looks for a wall
 * on the steered side while he falls, and what it finds lets press_jump() lead to jump_off_wall().
 */
#include "core/hero/tovrik.h"

#include "art/core/effects.h"
#include "art/core/possum.h"
#include "baked/sounds.h"

namespace sorvane {
namespace {

constexpr int wall_reach = 4;
constexpr int wall_probe_height = 16;

} // namespace

void Tovrik::slide_down_walls() {
    if (!game().possum_mode) return;
    const bool was_touching = slide.touching.has_value();
    const bool falling_free = vspeed > 0 && has_entered && !dead && !riding && !on_ground &&
                              !rider.on_platform && !cannon.inside && !sand.inside && !exit.fly_off_screen;

    slide.touching.reset();
    if (falling_free && steering) slide_along(*steering);
    // Touching is found anew each frame, but clinging lasts until stick_left runs out, so a jump
    // pressed just after leaving the wall still counts.
    if (!falling_free || slide.stick_left == 0) slide.clinging.reset();

    if (slide.touching && !was_touching) loop(snd_slide);
    if (!slide.touching && was_touching) stop(snd_slide);
}

void Tovrik::slide_along(Side side) {
    const int beside = side == Side::left ? bbox_left() - wall_reach : bbox_right() + wall_reach;
    if (!solid(beside, bbox_bottom() - wall_probe_height)) return;
    slide.touching = side;
    slide.clinging = side;
    slide.stick_left = feel::wall_stick;
    can_double_jump = true;
}

void Tovrik::jump_off_wall() {
    const Side wall = slide.clinging.value_or(facing);
    slide.clinging.reset();
    // While this runs, steer() ignores steering back to that wall, or the push away would be
    // undone at once.
    slide.repel_left[static_cast<int>(wall)] = feel::wall_repel;
    hspeed = toward(opposite(wall), jump_speed());
}

void Tovrik::skid() {
    const bool was_skidding = slide.skidding;
    const Side held = steering.value_or(facing);
    // He skids when moving against his steering faster than units(8): steering right at units(10)
    // to the left is enough. Pose, sound and dust come just on the first frame.
    slide.skidding = game().possum_mode && !dead && (on_ground || rider.on_platform) && steering &&
                     toward(held, hspeed) < -feel::skid_speed;
    if (!slide.skidding || was_skidding) return;

    replay(SpritePair{spr_panic_skid_left, spr_panic_skid_right}[held]);
    play(snd_skid);
    puff(spr_puff_dirt, {x - 8, y + sprite_height() / 2 - 8}, {toward(held, 32), -32}, 0,
         {18, Ease::out_quad});
}

} // namespace sorvane
