/*
 * Enters the bosses' actor kinds in the registry. The boundaries and buttons that arenas share
 * come first, then the remains and the older bosses, which have functions of their own, and last
 * bosses 11 to 15 with their parts. A class that needs a constructor argument is added with it,
 * once for each value.
 */
#include "bosses/kinds.h"

#include "bosses/boss11/boss11.h"
#include "bosses/boss11/boss_blank.h"
#include "bosses/boss11/ring.h"
#include "bosses/boss12/bomb.h"
#include "bosses/boss12/boss12.h"
#include "bosses/boss12/cactus.h"
#include "bosses/boss13/boss13.h"
#include "bosses/boss13/soup.h"
#include "bosses/boss14/barrel_supply.h"
#include "bosses/boss14/boss14.h"
#include "bosses/boss15/boss15.h"
#include "bosses/boss15/mine.h"
#include "bosses/boss15/torpedo.h"
#include "bosses/boss15/wreck.h"
#include "bosses/boss_boundary.h"
#include "bosses/boss_button.h"
#include "bosses/older/kinds.h"
#include "bosses/remains/table.h"
#include "platform/world/kind_registry.h"

namespace sorvane {

void add_bosses_kinds(KindRegistry& kinds) {
    using Edge = BossBoundary::Edge;
    // The edge decides the marker's name as well as its meaning, so one class makes four kinds.
    for (const Edge edge : {Edge::left, Edge::right, Edge::top, Edge::bottom}) kinds.add<BossBoundary>(edge);
    kinds.add<BossButton>();
    add_remains_kinds(kinds);
    add_older_boss_kinds(kinds);

    kinds.add<BossBlank>();
    kinds.add<Boss11>();
    kinds.add<Boss11Barrier>();
    kinds.add<Boss11CrateGenerator>();
    kinds.add<Boss11CrateDestroy>();

    kinds.add<Boss12>();
    kinds.add<Boss12Bomb>();
    kinds.add<Boss12Explosion>();
    kinds.add<Boss12Cactus>();

    kinds.add<Boss13>();
    for (const int place : {2, 3}) kinds.add<Boss13Slice>(place);
    // The list holds pointers so that each Ornament is given the original design; a list of values
    // would hand it a short-lived copy.
    for (const PlainKind* part : {&boss13_outline, &boss13_hurt, &boss13_hurt_pos})
        kinds.add<Ornament>(*part);
    kinds.add<Boss13Water>();

    kinds.add<Boss14>();
    kinds.add<Boss14Body>();
    kinds.add<Boss14Tweener>();
    kinds.add<Boss14CrateGenerator>();
    kinds.add<Boss14CrateDestroy>();

    kinds.add<Boss15>();
    kinds.add<Boss15Mask>();
    kinds.add<Boss15Torpedo>();
    kinds.add<Boss15Mine>();
    kinds.add<Boss15DeadExplosion>();
}

} // namespace sorvane
