#include "enemies/kinds.h"

#include "enemies/animals/bird.h"
#include "enemies/animals/boulder_possums.h"
#include "enemies/animals/crab.h"
#include "enemies/animals/flies.h"
#include "enemies/animals/stroller.h"
#include "enemies/chargers/donut.h"
#include "enemies/family/baby.h"
#include "enemies/family/roravu.h"
#include "enemies/flyers/flyers.h"
#include "enemies/hoppers/icecream.h"
#include "enemies/hoppers/loaf.h"
#include "enemies/hoppers/pizza_punk.h"
#include "enemies/marks.h"
#include "enemies/shots/chicken_leg.h"
#include "enemies/shots/floss_bomb.h"
#include "enemies/shots/soda_bits.h"
#include "platform/world/kind_registry.h"

namespace sorvane {

void add_enemies_kinds(KindRegistry& kinds) {
    kinds.add<Baby>();
    kinds.add<Baby6Barf>();
    kinds.add<Roravu>();
    kinds.add<RoravuDone>();
    kinds.add<RoravuDead>();
    kinds.add<InArrow>();

    kinds.add<DodgyDonut>();

    kinds.add<IdiotIcecream>();
    kinds.add<IdiotIcecreamScoop>();
    kinds.add<PizzaPunk>();
    kinds.add<LazyLoaf>();
    kinds.add<LazyLoafSlice>();
    kinds.add<LazyLoafOutline>();

    kinds.add<FlyingPizzaPunk>();
    kinds.add<Floss>();

    kinds.add<SodaBits>();
    kinds.add<ChickenLeg>();
    kinds.add<FlossBomb>();

    kinds.add<Crab>();
    kinds.add<MouseFall>();
    kinds.add<MouseEnd>();
    for (const Bird::Species& species : Bird::every_species()) kinds.add<Bird>(species);
    kinds.add<Flies>();
    kinds.add<Fly>();
    kinds.add<FlyTarget>();
    kinds.add<BoulderPossums>();

    kinds.add<Exclamation>();
    kinds.add<SnoozeZ>();
    kinds.add<BigSnoozeZ>();
}

} // namespace sorvane
