#include "bosses/kinds.h"

#include "bosses/boss_boundary.h"
#include "bosses/boss_button.h"
#include "bosses/remains/table.h"
#include "platform/world/kind_registry.h"

namespace sorvane {

void add_bosses_kinds(KindRegistry& kinds) {
    using Edge = BossBoundary::Edge;
    for (const Edge edge : {Edge::left, Edge::right, Edge::top, Edge::bottom}) kinds.add<BossBoundary>(edge);
    kinds.add<BossButton>();
    add_remains_kinds(kinds);
}

} // namespace sorvane
