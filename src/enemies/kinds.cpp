/*
 * Hands the enemy classes, with the shots, animals and marks that go with them, to the
 * KindRegistry it is given. The work is one straight run of add calls, with a single loop for the
 * birds. Since add is a template instantiated with the class itself, each class has to be complete
 * here, which is why this source pulls in so many enemy headers. The function keeps no state of
 * its own and leaves everything it does in the registry.
 */
#include "enemies/kinds.h"

#include "enemies/animals/bird.h"
#include "enemies/animals/boulder_possums.h"
#include "enemies/animals/crab.h"
#include "enemies/animals/flies.h"
#include "enemies/animals/mouse.h"
#include "enemies/animals/stroller.h"
#include "enemies/chargers/charger.h"
#include "enemies/chargers/donut.h"
#include "enemies/family/baby.h"
#include "enemies/family/roravu.h"
#include "enemies/flyers/flyers.h"
#include "enemies/hoppers/fries.h"
#include "enemies/hoppers/icecream.h"
#include "enemies/hoppers/loaf.h"
#include "enemies/hoppers/pizza_punk.h"
#include "enemies/marks.h"
#include "enemies/shots/chicken_leg.h"
#include "enemies/shots/floss_bomb.h"
#include "enemies/shots/mustard_ball.h"
#include "enemies/shots/sausages.h"
#include "enemies/shots/soda_bits.h"
#include "enemies/swimmers/chase_hotdog.h"
#include "enemies/swimmers/fish.h"
#include "enemies/turrets/chocolate.h"
#include "enemies/turrets/hotdog.h"
#include "enemies/walkers/soda.h"
#include "enemies/walkers/throwers.h"
#include "enemies/walkers/walker.h"
#include "platform/world/kind_registry.h"

namespace sorvane {

void add_enemies_kinds(KindRegistry& kinds) {
    kinds.add<Baby>();
    kinds.add<Baby6Barf>();
    kinds.add<Roravu>();
    kinds.add<RoravuDone>();
    kinds.add<RoravuDead>();
    kinds.add<InArrow>();

    kinds.add<BurgerBully>();
    kinds.add<SuspiciousSoda>();
    kinds.add<BadBucket>();
    kinds.add<MustyMustard>();

    kinds.add<SickSundae>();
    kinds.add<ChaseMaureen>();
    kinds.add<DodgyDonut>();

    kinds.add<HorridHotdog>();
    kinds.add<CheekyChocolate>();
    kinds.add<CheekyChocolateBack>();

    kinds.add<IdiotIcecream>();
    kinds.add<IdiotIcecreamScoop>();
    kinds.add<FreakyFries>();
    kinds.add<PizzaPunk>();
    kinds.add<LazyLoaf>();
    kinds.add<LazyLoafSlice>();
    kinds.add<LazyLoafOutline>();

    kinds.add<FlyingPizzaPunk>();
    kinds.add<Floss>();

    kinds.add<PizzaFish>();
    kinds.add<Fish>();
    kinds.add<ChaseHotdog>();
    kinds.add<ChaseHotdogDead>();
    kinds.add<ChaseHotdogTrigger>();
    kinds.add<ChaseHotdogBlocker>();
    kinds.add<HotdogHelperUp>();

    // The shots are added without arguments, so each needs a constructor that can be called with
    // none. MustardBall and the sausages do it with default arguments, while SodaBits has a
    // separate empty constructor. A new required parameter on one of them would break that.
    kinds.add<SodaBits>();
    kinds.add<ChickenLeg>();
    kinds.add<MustardBall>();
    kinds.add<HotdogSausage>();
    kinds.add<BigSausage>();
    kinds.add<FlossBomb>();

    kinds.add<Mouse>();
    kinds.add<Crab>();
    kinds.add<MouseFall>();
    kinds.add<MouseEnd>();
    // Bird is one class for many kinds: it is added once per entry of every_species(), with the
    // species passed along. A new species therefore needs no line here, only an entry in that
    // list.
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
