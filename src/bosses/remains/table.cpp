#include "bosses/remains/table.h"

#include "art/bosses/boss11.h"
#include "platform/world/kind_registry.h"

namespace sorvane {
namespace {

constexpr GibDesign boss11_gibs{.name = "boss11_gibs", .picture = spr_boss11_gibs};

} // namespace

const RemainsDesign remains::boss11{
    .name = "boss11_dead",
    .picture = spr_boss11_dead,
    .gib = boss11_gibs,
    .achievement = Achievement::pizza_slice,
};

void add_remains_kinds(KindRegistry& kinds) {
    kinds.add<Gib>(boss11_gibs);

    kinds.add<Remains>(remains::boss11);
}

} // namespace sorvane
