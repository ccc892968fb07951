/*
 * Picks a look for a daikon's mask from the room it stands in, and turns the mask into a grid of
 * flying rubble when it shatters. The constructors start with sandstone, and `on_create` then puts
 * on the look that fits the room. Mask and rubble both ask `material_around`, so the pieces match
 * the wall they came from.
 */
#include "movers/daikon/daikon_mask.h"

#include <array>

#include "art/movers/daikon_masks.h"
#include "baked/sounds.h"

namespace sorvane {
namespace {

constexpr int rubble_rows = 12;
constexpr int rubble_columns = 10;

struct Material {
    SpritePair mask;
    std::array<const Sprite*, 3> rubble;
};

constexpr Material sandstone{{spr_daikon_left_mask, spr_daikon_right_mask},
                             {&spr_daikon_rubble1, &spr_daikon_rubble2, &spr_daikon_rubble3}};
// Only the left mask has a sewer version; the right one is the sandstone sprite again.
constexpr Material sewer_brick{{spr_daikon_left_mask2, spr_daikon_right_mask},
                               {&spr_daikon_rubble1a, &spr_daikon_rubble2a, &spr_daikon_rubble3a}};
constexpr Material crates{{spr_daikon_crate, spr_daikon_crate},
                          {&spr_daikon_crate_debris1, &spr_daikon_crate_debris2, &spr_daikon_crate_debris3}};

const Material& material_around(const Actor& actor) {
    if (actor.in_room("Level27")) return sewer_brick;
    return actor.in_room("Level38") || actor.in_room("Level49") ? crates : sandstone;
}

} // namespace

DaikonMask::DaikonMask(Side way)
    : Wall(sandstone.mask[way]), name(way == Side::left ? "daikon_mask_left" : "daikon_mask_right"),
      side(way) {}

void DaikonMask::on_create() {
    show(material_around(*this).mask[side]);
    depth = layer::front_instances; // it hides its daikon, whichever layer it was put on
}

void DaikonMask::shatter_mask() {
    // The grid starts a tile below the mask's top, and for a right daikon also a tile further
    // right. It makes 12 * 10 = 120 pieces; on the left the last one lies 9 tiles right of the
    // mask's position and 12 below it.
    const Vec2 corner = position() + Vec2{side == Side::left ? 0.0 : tile_size, tile_size};
    for (int row = 0; row < rubble_rows; ++row) {
        for (int column = 0; column < rubble_columns; ++column) {
            create<DaikonDebris>(corner + Vec2{tile_size, 0} * column + Vec2{0, tile_size} * row, depth,
                                 side);
        }
    }
    rumble(side == Side::left ? Rumble::explode_right : Rumble::explode_left);
    play(snd_daikon_rubble);
    shake_camera(2.8);
    remove();
}

DaikonDebris::DaikonDebris(Side way)
    : Debris(spr_daikon_rubble1), name(way == Side::left ? "daikon_debris2" : "daikon_debris"), side(way) {}

void DaikonDebris::on_create() {
    Random& chance = looks_random();
    const auto& rubble = material_around(*this).rubble;
    show(*rubble[static_cast<std::size_t>(chance.integer(0, std::ssize(rubble) - 1))]);
    // Each piece flies the way the daikon runs. A negative `vspeed` is upward, so most pieces
    // start by rising.
    hspeed = toward(side, units(chance.integer(5, 60)));
    vspeed = units(chance.integer(-20, 10));
    fall_at_own_pace();
    turning_speed = units(chance.integer(-100, 100));
}

} // namespace sorvane
