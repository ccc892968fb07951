/*
 * Holds the two sets of hero sprites, one for each mode, and hands out the one asked for. Both are
 * constants that live as long as the program, so callers may keep the reference. Poses are told
 * apart by which sprite object is shown, not by a separate state.
 */
#include "core/hero/wardrobe.h"

#include "art/core/hero.h"
#include "art/core/possum.h"

namespace sorvane {
namespace {

// The single sprites are reference members, so an entry left out does not compile, and the entries
// must stay in the order of the struct.
constexpr Wardrobe acorn{
    .s_idle = {spr_tovrik_idle_left, spr_tovrik_idle_right},
    .s_walk = {spr_tovrik_walk_left, spr_tovrik_walk_right},
    .s_jump = {spr_tovrik_jump_left, spr_tovrik_jump_right},
    .s_flip = {spr_tovrik_flip_left, spr_tovrik_flip_right},
    .s_fall = {spr_tovrik_fall_left, spr_tovrik_fall_right},
    .s_ground = {spr_tovrik_ground_left, spr_tovrik_ground_right},
    .s_climb = {spr_tovrik_climb_left, spr_tovrik_climb_right},
    .s_climb_idle = {spr_tovrik_climb_left_idle, spr_tovrik_climb_right_idle},
    .s_riding = {spr_tovrik_ride_left, spr_tovrik_ride_right},
    .s_ride = spr_tovrik_ride,
    .s_under_ground = spr_tovrik_under_ground,
    .s_emerge = spr_tovrik_emerge,
    .s_dead = spr_tovrik_dead,
    .s_ride_dead = spr_tovrik_ride_dead,
    .s_spin = spr_tovrik_spin,
    .s_struggle = spr_tovrik_struggle,
};

// The spin borrows the left flip, so in this set the sprite alone cannot tell a spin from a flip
// to the left.
constexpr Wardrobe possum{
    .s_idle = {spr_panic_idle_left, spr_panic_idle_right},
    .s_walk = {spr_panic_walk_left, spr_panic_walk_right},
    .s_jump = {spr_panic_jump_left, spr_panic_jump_right},
    .s_flip = {spr_panic_flip_left, spr_panic_flip_right},
    .s_fall = {spr_panic_fall_left, spr_panic_fall_right},
    .s_ground = {spr_panic_ground_left, spr_panic_ground_right},
    .s_climb = {spr_panic_climb_left, spr_panic_climb_right},
    .s_climb_idle = {spr_panic_climb_left_idle, spr_panic_climb_right_idle},
    .s_riding = {spr_panic_ride_left, spr_panic_ride_right},
    .s_ride = spr_panic_ride,
    .s_under_ground = spr_panic_under_ground,
    .s_emerge = spr_panic_emerge,
    .s_dead = spr_panic_dead,
    .s_ride_dead = spr_panic_ride_dead,
    .s_spin = spr_panic_flip_left,
    .s_struggle = spr_panic_struggle,
};

} // namespace

// Compares with this set's own sprites, so ask the set that the sprite came from. A new pose that
// should repeat must be added here, or it counts as one that stops.
bool Wardrobe::loops(const Sprite* sprite) const {
    return s_idle.has(sprite) || s_walk.has(sprite) || s_flip.has(sprite) || s_climb.has(sprite) ||
           s_climb_idle.has(sprite) || sprite == &s_spin || sprite == &s_under_ground ||
           sprite == &s_struggle;
}

const Wardrobe& Wardrobe::of(bool possum_mode) {
    return possum_mode ? possum : acorn;
}

} // namespace sorvane
