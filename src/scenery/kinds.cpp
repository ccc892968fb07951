/*
 * Registers the scenery kinds, the older ones included, so that rooms can be built from them by
 * name.
 */
#include "scenery/kinds.h"

#include "platform/world/kind_registry.h"
#include "scenery/older/kinds.h"
#include "scenery/prop.h"
#include "scenery/scenery.h"
#include "scenery/sea_light_fade.h"
#include "scenery/wave_shader.h"

namespace sorvane {

void add_scenery_kinds(KindRegistry& kinds) {
    for (const Landscape& landscape : landscapes()) {
        kinds.add<Scenery>(landscape);
        // Each landscape in this list has a material of its own, so no terrain is added twice.
        kinds.add<Terrain>(landscape.material);
    }
    for (const Sprite* picture : prop_pictures()) kinds.add<Prop>(*picture);
    kinds.add<SeaLightFade>();
    kinds.add<SeaShader>();
    kinds.add<HeatShader>();
    add_older_scenery_kinds(kinds);
}

} // namespace sorvane
