/*
 * Registers the older scenery, its terrains and the kinds that go with them.
 */
#include "scenery/older/kinds.h"

#include "platform/world/kind_registry.h"
#include "scenery/older/landscapes.h"
#include "scenery/older/snowfall.h"
#include "scenery/older/tile_layer_wave.h"
#include "scenery/scenery.h"

namespace sorvane {

void add_older_scenery_kinds(KindRegistry& kinds) {
    for (const Landscape& landscape : older_landscapes()) kinds.add<Scenery>(landscape);
    // Materials have a list of their own because some older landscapes borrow the jungle or desert
    // one, which add_scenery_kinds has already added.
    for (const Material* material : older_materials()) kinds.add<Terrain>(*material);
    kinds.add<Snowfall>();
    kinds.add<TileLayerWaveBegin>();
    kinds.add<TileLayerWaveEnd>();
}

} // namespace sorvane
