/*
 * Enters the actor kinds of the game's mechanics in a KindRegistry, through one helper for each
 * family. A class that is a single kind is added bare. A class that serves several is added once
 * for each variant, with the constructor argument that picks its name and picture. Kinds without
 * rules of their own share the Plain template and differ only in their PlainKind and role.
 */
#include "mechanics/kinds.h"

#include "art/mechanics/cannons.h"
#include "art/mechanics/crates.h"
#include "art/mechanics/props.h"
#include "mechanics/boulders/boulder_generator.h"
#include "mechanics/boulders/boulder_markers.h"
#include "mechanics/cannons/cannon.h"
#include "mechanics/cannons/cannon_ball.h"
#include "mechanics/crates/crates.h"
#include "mechanics/crates/float_crate.h"
#include "mechanics/markers.h"
#include "mechanics/pads/flipper.h"
#include "mechanics/platforms/elevator.h"
#include "mechanics/platforms/platform1.h"
#include "mechanics/platforms/rotator.h"
#include "mechanics/props/brick_wall.h"
#include "mechanics/props/climbing_thing.h"
#include "mechanics/props/drips.h"
#include "mechanics/props/small_props.h"
#include "mechanics/props/stars.h"
#include "mechanics/props/weather.h"
#include "mechanics/switches/danger_door.h"
#include "mechanics/switches/key.h"
#include "mechanics/switches/opening_block.h"
#include "mechanics/switches/rocket.h"
#include "mechanics/switches/timer_block.h"
#include "mechanics/switches/timer_button.h"
#include "mechanics/traps/collapsing_ground.h"
#include "mechanics/traps/falling_block.h"
#include "mechanics/traps/fixed_hazard.h"
#include "mechanics/traps/hidden_spike.h"
#include "mechanics/traps/quicksand_area.h"
#include "platform/world/kind_registry.h"

namespace sorvane {
namespace {

void add_switches(KindRegistry& kinds) {
    kinds.add<LockKey>();
    kinds.add<LockedBlock>();
    kinds.add<BlockButton>();
    kinds.add<BigButton>();
    kinds.add<ButtonBlock>();
    // Ornament is Plain<Actor>, a picture and nothing more. The PlainKind passed here supplies the
    // name, the sprite and whether it is visible.
    kinds.add<Ornament>(block_turn);

    kinds.add<TimerButton>();
    kinds.add<TimerBlock>();
    kinds.add<TimerBlockSolid>();
    kinds.add<TimerBlockKill>();
    // One class, two kinds: the fitting is all that tells these two entries apart.
    kinds.add<DangerDoor>(DangerDoor::Fitting::standing);
    kinds.add<DangerDoor>(DangerDoor::Fitting::hanging);
    // The role given to Plain decides what touching the thing means. These are Hazard, while the
    // flippers' blockers are Wall, so a change of role changes behaviour and not just looks.
    kinds.add<Plain<Hazard>>(danger_door_hurt);
    kinds.add<Plain<Hazard>>(upside_danger_door_hurt);
    kinds.add<RocketHatch>();
    kinds.add<Rocket>();
    kinds.add<Ornament>(rocket_fin);
    kinds.add<RocketStop>();
}

void add_crates(KindRegistry& kinds) {
    kinds.add<SmallCrate>();
    kinds.add<BigCrate>();
    kinds.add<HugeCrate>();
    kinds.add<HugeFakeCrate>();
    kinds.add<CrateDebris>(spr_crate_debris);
    kinds.add<CrateStop>();
    kinds.add<FloatCrate>();
    // The crate makes this one for itself in on_create and follows its height.
    kinds.add<FloatCrateOffset>();
}

void add_pads(KindRegistry& kinds) {
    using enum BouncePad::Type;
    kinds.add<Spring>();
    kinds.add<BigSpring>();
    // Mushroom's constructor takes any BouncePad::Type, but spring and big_spring are left out of
    // this list because Spring and BigSpring set them themselves and add rules of their own. A new
    // mushroom type needs a place here as well as a row in the pad designs.
    for (const auto type : {tall_mushroom, mushroom_bottom, mushroom_left, mushroom_right})
        kinds.add<Mushroom>(type);
    kinds.add<GrowShroom>();
    // The side picks the name, flipper_left or flipper_right, as well as the sprite and the
    // direction of the throw.
    kinds.add<Flipper>(Side::left);
    kinds.add<Flipper>(Side::right);
    // Flipper::on_create builds its wall from one of these two PlainKinds, both of which are
    // invisible.
    kinds.add<Plain<Wall>>(flipper_left_blocker);
    kinds.add<Plain<Wall>>(flipper_right_blocker);
}

void add_traps(KindRegistry& kinds) {
    // The designs come from Spikes itself, so one added to that list is registered without a
    // change here.
    for (const Spikes::Design& design : Spikes::designs()) kinds.add<Spikes>(design);
    kinds.add<HurtArea>();
    kinds.add<SaucePool>();
    kinds.add<BilgePool>();
    kinds.add<QuicksandArea>();
    kinds.add<Plain<Hazard>>(quicksand_area_hurt);
    kinds.add<LargeFallingBlock>();
    kinds.add<MediumFallingBlock>();
    kinds.add<Ornament>(falling_block_sensor);
    kinds.add<FallingSpike>();
    kinds.add<Ornament>(falling_spike_sensor);
    kinds.add<CollapsingGround>();
    kinds.add<HiddenSpike>();
    kinds.add<Plain<Hazard>>(hidden_spike_hurt);
}

void add_platforms(KindRegistry& kinds) {
    using enum Platform1::Variant;
    // The using enum above stays inside this function because Cannon::Type also has a left and a
    // right, and the two sets would clash if both were brought into the namespace.
    for (const auto variant : {plain, left, right}) kinds.add<Platform1>(variant);
    kinds.add<Elevator>();
    kinds.add<ElevatorPlatform>();
    kinds.add<Ornament>(elevator_rope);
    kinds.add<Ornament>(elevator_platform_clip);
    kinds.add<Rotator>();
    // Rotator hangs its chain by this kind's name through create_named, and leaves out a link for
    // which that returns null.
    kinds.add<RotatorChain>();
    // Rotator::fault looks up object_to_rotate by name in a registry such as this one, and accepts
    // what it finds only if that is a RotatorArm.
    kinds.add<RotatorPlatform>();
}

void add_cannons(KindRegistry& kinds) {
    using enum Cannon::Type;
    for (const auto type : {left, right, up, down}) kinds.add<Cannon>(type);
    // The constructor needs a sprite and a direction, so the entry is given a ball that faces
    // right.
    kinds.add<CannonBall>(spr_cannon_ball_right, Vec2{1, 0});
    kinds.add<CannonStart>();
    kinds.add<Ornament>(broken_cannon);
}

void add_boulders(KindRegistry& kinds) {
    kinds.add<BoulderGenerator>();
    kinds.add<Boulder>();
    kinds.add<Ornament>(boulder_image);
    kinds.add<Ornament>(boulder_highlight);
    kinds.add<Ornament>(boulder_dents);
    kinds.add<BoulderStop>();
    kinds.add<BoulderKill>();
    kinds.add<BoulderSplash>();
    kinds.add<BounceStones>();
}

void add_props(KindRegistry& kinds) {
    kinds.add<CollectableStar>();
    kinds.add<Sparkle>();
    kinds.add<ClimbingThing>();
    kinds.add<DripGenerator>();
    kinds.add<SlimeDrop>();
    kinds.add<DripEnd>();
    kinds.add<Leaf>();
    kinds.add<LeafGenerator>();
    kinds.add<SnowFlake>();
    kinds.add<SpacePlanets>();
    kinds.add<Bubble>();
    kinds.add<Heart>();
    kinds.add<HeroArrow>();
    kinds.add<FloatingTable>();
    kinds.add<ChocolateBlock>();
    kinds.add<BrickWall>();
    kinds.add<BrickWallMask>();
    kinds.add<BrickWallBrick>(spr_brick_wall_brick);
}

} // namespace

// The one entry point from outside. A new helper has to be called here, or its kinds are not
// registered.
void add_mechanics_kinds(KindRegistry& kinds) {
    add_switches(kinds);
    add_crates(kinds);
    add_pads(kinds);
    add_traps(kinds);
    add_platforms(kinds);
    add_cannons(kinds);
    add_boulders(kinds);
    add_props(kinds);
}

} // namespace sorvane
