/*
 * Registers the kinds of movers with the registry, group by group, through the one public function
 * at the end. A class that stands for several kinds is added once for each set of constructor
 * arguments, and those arguments settle its name and look. A class with a fixed name is added
 * once, without arguments.
 */
#include "movers/kinds.h"

#include "art/movers/saws.h"
#include "movers/daikon/daikon.h"
#include "movers/daikon/daikon_mask.h"
#include "movers/floaters/balloon_hatch.h"
#include "movers/floaters/balloons.h"
#include "movers/floaters/vents.h"
#include "movers/hazards/cupcake_snake.h"
#include "movers/hazards/fire.h"
#include "movers/hazards/rising_water.h"
#include "movers/hazards/saw.h"
#include "movers/hazards/spiky_block.h"
#include "movers/rides/barrel_cannon.h"
#include "movers/rides/dolphin.h"
#include "movers/rides/hook.h"
#include "movers/rides/riding_platform.h"
#include "platform/world/kind_registry.h"

namespace sorvane {
namespace {

void add_hazards(KindRegistry& kinds) {
    // Three shapes with a block and a rim each make six kinds. The list is written out by hand, so
    // a new shape has to be added here as well as to the table that `row_of` reads.
    for (const BlockShape shape : {BlockShape::tall, BlockShape::medium, BlockShape::wide}) {
        kinds.add<SpikyBlock>(shape);
        kinds.add<BlockSpikes>(shape);
    }
    for (const FireWall wall : {FireWall::big, FireWall::side}) {
        kinds.add<FireFront>(wall);
        kinds.add<FireBody>(wall);
        kinds.add<FireSmoke>(wall);
    }
    kinds.add<Fire>();
    kinds.add<RisingWater>();
    kinds.add<RisingWaterBottom>();
    // Both are the same class; only the name and the sprite tell them apart.
    kinds.add<Saw>("saw", spr_saw);
    kinds.add<Saw>("spiked_ball", spr_spiked_ball);
    kinds.add<CupcakeSnake>();
    // Added without arguments, so it relies on the constructor's default path. The segments that a
    // snake makes get the head's path instead.
    kinds.add<CupcakeSnakeBody>();
}

void add_rides(KindRegistry& kinds) {
    kinds.add<RidingPlatform>(RidingPlatform::Model::raft);
    kinds.add<RidingPlatform>(RidingPlatform::Model::lr_platform);
    kinds.add<RidingPlatform>(RidingPlatform::Model::ud_platform);
    kinds.add<Hook>();
    kinds.add<HookChain>();

    kinds.add<BarrelCannon>();
    kinds.add<CannonSensor>();
    kinds.add<Ornament>(BarrelCannon::light);
    kinds.add<Ornament>(BarrelCannon::arrow);

    kinds.add<TheDolphin>();
    kinds.add<TheDolphinPlatform>();
    kinds.add<TheDolphinImage>();
    kinds.add<Bob>(TheDolphin::the_dolphin_y);
}

void add_daikons(KindRegistry& kinds) {
    kinds.add<DaikonLeft>();
    kinds.add<DaikonRight>();
    // The image and its bobbing are described by constants of `Daikon`, not by classes of their
    // own, so the general `Ornament` and `Bob` are added with those.
    kinds.add<Ornament>(Daikon::daikon_image);
    kinds.add<Bob>(Daikon::daikon_y);
    kinds.add<DaikonFall>();
    // The side chooses the name: the left one gives `daikon_mask_left` and `daikon_debris2`, the
    // right one `daikon_mask_right` and `daikon_debris`.
    for (const Side side : {Side::left, Side::right}) {
        kinds.add<DaikonMask>(side);
        kinds.add<DaikonDebris>(side);
    }
}

void add_floaters(KindRegistry& kinds) {
    kinds.add<Balloon>();
    kinds.add<HatchBalloon>();
    kinds.add<Boss8Heart>();
    kinds.add<BigBubble>();
    kinds.add<BalloonHatch>();
    kinds.add<BalloonGenerator>();
    kinds.add<BigBubbleGenerator>();
}

} // namespace

void add_movers_kinds(KindRegistry& kinds) {
    add_hazards(kinds);
    add_rides(kinds);
    add_daikons(kinds);
    add_floaters(kinds);
}

} // namespace sorvane
