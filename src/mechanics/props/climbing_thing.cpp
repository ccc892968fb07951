/*
 * A bar tile settles its look once, when it is created: the stage gives the set of pieces, and the
 * neighbours decide between an end and the middle.
 */
#include "mechanics/props/climbing_thing.h"

#include "art/mechanics/bars.h"
#include "core/hero/tovrik.h"

namespace sorvane {
namespace {

struct BarLook {
    const Sprite& left;
    const Sprite& middle;
    const Sprite& right;
};

constexpr BarLook bamboo{spr_climbing_thing_left, spr_climbing_thing, spr_climbing_thing_right};
constexpr BarLook piping{spr_climbing_thing_space_left, spr_climbing_thing_space,
                         spr_climbing_thing_space_right};

} // namespace

ClimbingThing::ClimbingThing() : ClimbingBar(spr_climbing_thing) {}

void ClimbingThing::on_create() {
    visible = !hide;
    if (const Tovrik* tovrik = hero()) depth = tovrik->depth + 1;

    const bool indoors = game().stage_type == StageType::sewer || game().stage_type == StageType::port;
    const BarLook& pieces = indoors ? piping : bamboo;
    // The right side is asked first, so a tile with no friend on either side gets the right-hand
    // bracket.
    show(!has_friend(Side::right) ? pieces.right : !has_friend(Side::left) ? pieces.left : pieces.middle);
}

bool ClimbingThing::has_friend(Side side) const {
    const Vec2 beside{x + toward(side, tile_size), y};
    // Meeting another tile is not enough: it must stand exactly one tile away and level.
    return meets_at<ClimbingThing>(beside,
                                   [&](const ClimbingThing& other) { return other.position() == beside; });
}

} // namespace sorvane
