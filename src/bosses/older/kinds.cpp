/*
 * Makes the older bosses known to the registry, together with the props, remains and helpers that
 * belong to their fights. A kind with a class of its own is added by type alone, while a class
 * that serves several kinds is added once for each design or side, which is handed over as an
 * argument. A new actor for one of these bosses needs its line here as well as its header above.
 */
#include "bosses/older/kinds.h"

#include "bosses/older/boss1/belongings.h"
#include "bosses/older/boss1/boss1.h"
#include "bosses/older/boss10/boss10.h"
#include "bosses/older/boss10/fish_rocket.h"
#include "bosses/older/boss2/boss2.h"
#include "bosses/older/boss3/boss3.h"
#include "bosses/older/boss3/crusher.h"
#include "bosses/older/boss4/boss4.h"
#include "bosses/older/boss5/boss5.h"
#include "bosses/older/boss5/splat.h"
#include "bosses/older/boss6/boss6.h"
#include "bosses/older/boss6/crane.h"
#include "bosses/older/boss7/boss7.h"
#include "bosses/older/boss7/hive.h"
#include "bosses/older/boss7/spent_bottle.h"
#include "bosses/older/boss8/boss8.h"
#include "bosses/older/boss9/boss9.h"
#include "bosses/older/boss9/spinning_bucket.h"
#include "bosses/older/boss_spikes.h"
#include "bosses/older/revodezezad/exit_ride.h"
#include "bosses/older/revodezezad/hat_goal.h"
#include "bosses/older/revodezezad/mount.h"
#include "platform/world/kind_registry.h"

namespace sorvane {

void add_older_boss_kinds(KindRegistry& kinds) {
    kinds.add<Boss1>();
    kinds.add<Boss1Dead>();
    // One class serves all three belongings; only the design row tells them apart.
    for (const BelongingDesign* row : {&boss1_glasses, &boss1_hat, &boss1_shoe}) kinds.add<Belonging>(*row);

    kinds.add<Boss2>();
    kinds.add<Boss2Dead>();

    kinds.add<Boss3>();
    kinds.add<Boss3Crusher>();
    // This needs no class of its own: a general class and a row of data make the kind.
    kinds.add<Ornament>(boss3_pole);
    kinds.add<Plain<Hazard>>(boss3_crusher_hurt);
    kinds.add<Boss3Dead>();
    kinds.add<Ornament>(boss3_dead_back);

    kinds.add<Boss4>();
    kinds.add<FloorSpikes>();

    kinds.add<Boss5>();
    // The side is a constructor argument, so each wall is a separate kind, and `WallSpikes` holds
    // its name per object where `FloorSpikes` has a static one.
    for (const Side wall : {Side::left, Side::right}) kinds.add<WallSpikes>(wall);
    kinds.add<Boss5DeadSpin>();
    kinds.add<Boss5Dead>();
    kinds.add<Boss5Ghost>();

    kinds.add<Boss6>();
    kinds.add<Boss6Crane>();
    kinds.add<Boss6Barrel>();

    kinds.add<Boss7>();
    kinds.add<MeadowTree>();
    kinds.add<Boss7Hive>();
    kinds.add<Boss7Bee>();
    kinds.add<Boss7Dead>();
    kinds.add<Boss7Gibs>();

    kinds.add<Boss8>();
    kinds.add<Boss8SmallHeart>();

    kinds.add<Boss9>();
    for (const Side way : {Side::left, Side::right}) kinds.add<Boss9Turn>(way);
    kinds.add<BigChickenLeg>();
    kinds.add<Boss9Dead>();

    kinds.add<Boss10>();
    kinds.add<Boss10Fish>();
    kinds.add<FishRocketHatch>();
    kinds.add<FishRocket>();

    kinds.add<ExitRevodezezad>();
    kinds.add<RevodezezadHat>();
    // The hat creates this marker and the `DummyBaby` itself during play, and both are kinds in
    // their own right.
    kinds.add<RevodezezadHatX>();
    kinds.add<DummyBaby>();
    kinds.add<RevodezezadDone>();
    kinds.add<Revodezezad>();
    kinds.add<RevodezezadDead>();
}

} // namespace sorvane
